"""The slot machine's faces, each sharp and blurred as it looks while its reel spins."""

SIZE = 150

DEFS = """
<linearGradient id="felt" x2="0" y2="1"><stop stop-color="#c77dff"/><stop offset="1" stop-color="#6a2c9e"/></linearGradient>
<linearGradient id="gem" x2="0" y2="1"><stop stop-color="#c9f6ff"/><stop offset="1" stop-color="#2f8fe0"/></linearGradient>
<linearGradient id="ruby" x2="0" y2="1"><stop stop-color="#ff8aa0"/><stop offset="1" stop-color="#c4234a"/></linearGradient>
<filter id="blur" x="-30%" y="-60%" width="160%" height="220%"><feGaussianBlur stdDeviation="1.5 9"/></filter>
<path id="star" d="M0-15L4.4-5.2L15-4.6L6.8 2.4L9.3 13L0 7.3L-9.3 13L-6.8 2.4L-15-4.6L-4.4-5.2Z"
      fill="@gold" stroke="#33200f" stroke-width="3" stroke-linejoin="round"/>
<g id="coin">
  <ellipse cy="4" rx="24" ry="22" fill="#b36b12" class="o"/>
  <circle r="22" fill="@gold" class="o"/>
  <circle r="15" fill="none" stroke="#c9861c" stroke-width="3"/>
  <g transform="scale(0.7)"><use href="#star"/></g>
</g>
<g id="chip">
  <ellipse cy="6" rx="30" ry="13" fill="#5a1f80" class="o"/>
  <ellipse rx="30" ry="13" fill="url(#felt)" class="o"/>
  <g stroke="#fff" stroke-width="5"><path d="M-26-4L-17-2M26-4L17-2M-7 11L-5 7M7 11L5 7"/></g>
  <ellipse rx="14" ry="6" fill="#f3d9ff" stroke="#33200f" stroke-width="2"/>
</g>
"""

FACES = [
    # Coins: a heap of the casino's gold pieces.
    """<g transform="translate(-22 22)"><use href="#coin"/></g><g transform="translate(22 22)"><use href="#coin"/></g>
       <g transform="translate(0 -8)"><use href="#coin"/></g>
       <path d="M-40-30L-34-24M40-32L34-26M0-52V-44" stroke="#fff" stroke-width="5" stroke-linecap="round"/>""",
    # Diamonds: one great cut stone.
    """<path d="M-40-14L-22-38H22L40-14L0 42Z" fill="url(#gem)" class="o"/>
       <path d="M-40-14H40M-22-38L-10-14L0 42M22-38L10-14L0 42M-10-14L0-38L10-14" fill="none"
             stroke="#33200f" stroke-width="3" stroke-linejoin="round"/>
       <path d="M-26-22L-18-32" stroke="#fff" stroke-width="5" stroke-linecap="round"/>""",
    # Chips: the key's own rum, a stack of chips.
    """<g transform="translate(0 30)"><use href="#chip"/></g><g transform="translate(3 12)"><use href="#chip"/></g>
       <g transform="translate(-2 -6)"><use href="#chip"/></g><g transform="translate(1 -24)"><use href="#chip"/></g>""",
    # A lucky star, smiling.
    """<g transform="scale(3.1)"><use href="#star"/></g>
       <circle cx="-9" cy="-2" r="3.5" fill="#33200f"/><circle cx="9" cy="-2" r="3.5" fill="#33200f"/>
       <path d="M-8 9Q0 16 8 9" fill="none" stroke="#33200f" stroke-width="3.5" stroke-linecap="round"/>
       <path d="M-20-22Q-14-32-4-34" fill="none" stroke="#fff" stroke-width="4" opacity="0.8"/>""",
    # A trick: a magician's hat with a card springing out.
    """<rect x="-8" y="-46" width="30" height="40" rx="5" fill="#fff6dc" class="o" transform="rotate(16)"/>
       <g transform="translate(6 -28) rotate(16) scale(0.6)"><use href="#star"/></g>
       <ellipse cy="30" rx="44" ry="11" fill="#2b2540" class="o"/>
       <path d="M-26 30V-14Q-26-22 0-22Q26-22 26-14V30Z" fill="#3d3558" class="o"/>
       <rect x="-26" y="12" width="52" height="10" fill="url(#ruby)" stroke="#33200f" stroke-width="3"/>""",
]


def face(body, blurred):
    half = SIZE // 2
    if blurred:
        # The face smeared along its reel, with a ghost above and below.
        body = (f'<g filter="url(#blur)"><g transform="translate(0 -16)" opacity="0.45">{body}</g>'
                f'<g transform="translate(0 16)" opacity="0.45">{body}</g>{body}</g>')
    return (f'<svg viewBox="{-half} {-half} {SIZE} {SIZE}" scale="1.4"><defs>{DEFS}</defs>'
            f'{body}</svg>')


def sprites():
    for index, body in enumerate(FACES):
        yield f"Events/slot/face{index}", face(body, False)
        yield f"Events/slot/face{index}_blur", face(body, True)
