# A flash, a ring and flying stars: a level gained, a prize opened.
emit Particles/star
  burst 10  life .55 .85  size 30 54  speed 500 950  drag 4  gravity 500  spin -300 300
  tint ffe14d ffc23a fff3b0
  scale 0:.4 .15:1 .7:1 1:0
emit Particles/streak
  burst 12  life .25 .4  size 50 90  speed 700 1200  drag 5  aimed
  tint fff6dc
  scale 1 1 0
emit Particles/ring
  burst 1  life .4  size 380
  scale .1 out-cubic 1
  alpha 1 0
emit Particles/glow
  burst 1  life .3  size 360  glow
  tint ffe9a0
  alpha 1 0
