# One shower of paper, thrown up from the middle of a dialog.
emit Particles/paper
  burst 70  area 200 40  life 1.8 2.8  size 14 24
  speed 900 2400  angle 35 145  drag 2.4  gravity 1100  rot 0 360  spin -260 260
  tint ff5a4d ffd23f 6fd14a 35c1d8 c86bf0 fff6dc
  width 1 -1 1 repeat 5
  alpha 0:1 .8:1 1:0
