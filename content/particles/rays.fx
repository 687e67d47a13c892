# Slowly turning sunbeams behind a prize. Each set fades into the next, so they never end.
emit Particles/rays
  rate .5  life 4  size 640  spin -15
  tint fff3b0
  alpha 0:0 out-quad .2:.55 linear .5:.55 1:0
emit Particles/glow
  rate 1  life 2  size 420
  tint fff3b0
  alpha 0 .5 0
