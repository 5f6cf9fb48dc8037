# Typical answers of a planet: luminosities, distances, eccentricities (typed as fractions or as
# percentages), diameters and the save key.
answer 6 1
answer 3 0.5
answer 2 16
answer 3 1.7
answer 3 0.017
answer 2 0.3
answer 1 0.5772
answer 1 99
answer 1 100
answer 4 12800
answer 2 6400
answer 1 1e-44
answer 3 y
answer 2 Y
cap 6 y
cap 3 Y
