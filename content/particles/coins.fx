# A fountain of coins.
emit Particles/coin
  burst 9  area 40 10  life .7 .95  size 34 46  speed 480 760  angle 62 118  gravity 1700
  width 1 1 .35 1 repeat 2
  alpha 0:1 .75:1 1:0
emit Particles/twinkle
  burst 5  area 120 80  life .3 .6  size 24 44  speed 60 200  angle 60 120
  scale 0 1 0
