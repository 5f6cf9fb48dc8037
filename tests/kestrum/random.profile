# Menu keys of both cases, the yes key of the many questions, and typical sizes.
answer 8 k
answer 3 K
answer 8 b
answer 3 B
answer 8 n
answer 3 N
answer 8 f
answer 3 F
answer 8 a
answer 3 A
answer 2 i
answer 1 I
answer 6 y
answer 4 1
answer 4 10
answer 3 1000
answer 2 0.5
# Angles that turn the path away from the armour's face: 200 degrees of impact, 100 of fall.
answer 2 200
answer 1 100
# The coilgun prints one trace line per millimetre of barrel, so a huge barrel length runs for
# hours by design; random sessions leave that generator to its own tests.
cap 0 c
cap 0 C
