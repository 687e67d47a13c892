# Something drops into the sea.
emit Particles/drop
  burst 12  area 40 6  life .45 .7  size 16 30  speed 260 560  angle 55 125  gravity 1500  aimed
  tint fff d4f4ff
  scale 1 1 .3
