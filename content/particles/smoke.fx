# A chimney.
emit Particles/puff
  rate 1.6  life 2 2.6  size 56 72  speed 44 56  angle 68 84  rot 0 360  spin -20 20
  scale .25 out-quad 1
  alpha 0:0 .12:.85 1:0
