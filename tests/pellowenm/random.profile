# Typical answers of a galley in metres: dimensions, block ratios, crews, rowers per bench, desired
# speeds, the keys of the questions and a file name.
answer 4 36.6
answer 3 4.9
answer 3 1.07
answer 2 27.4
answer 2 2.7
answer 3 0.52
answer 2 0.55
answer 1 0.4
answer 1 0.9
answer 4 170
answer 2 60
answer 3 3
answer 2 2.5
answer 2 1
answer 3 8
answer 1 0.05
answer 5 y
answer 2 Y
answer 3 n
answer 3 x
cap 6 x
answer 2 galley.txt
