# Motes of gold that rise without end from an open chest.
emit Particles/twinkle,Particles/dot
  rate 16  area 240 30  life .9 1.6  size 14 44  speed 160 380  angle 72 108  spin -80 80  glow
  tint ffe14d fff3b0 fff
  scale 0:0 .2:1 1:0
