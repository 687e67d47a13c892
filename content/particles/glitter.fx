# Twinkles without end around a whole card or captain.
emit Particles/twinkle
  rate 12  area 620 700  life .7 1.2  size 34 84  spin -50 50
  tint fff fff3b0
  scale 0 out-quad 1 in-quad 0
