# Twinkles without end over something precious, about the size of an icon.
emit Particles/twinkle
  rate 5  area 150 150  life .6 1  size 26 54  spin -50 50
  tint fff fff3b0
  scale 0 out-quad 1 in-quad 0
