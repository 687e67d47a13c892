# Something heavy lands.
emit Particles/puff
  burst 6  area 120 10  life .45 .7  size 70 110  speed 200 520  angle -4 22  drag 4  rot 0 360
  tint f7e6c0
  scale .4 out-quad 1
  alpha .9 .8 0
emit Particles/puff
  burst 6  area 120 10  life .45 .7  size 70 110  speed 200 520  angle 158 184  drag 4  rot 0 360
  tint f7e6c0
  scale .4 out-quad 1
  alpha .9 .8 0
