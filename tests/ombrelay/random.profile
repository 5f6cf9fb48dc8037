# Typical answers of a planet: luminosities, distances, eccentricities (typed as fractions or as
# percentages), precessions, diameters, tilts, ocean shares, pressures, CO2, latent heat and
# transport factors, the report keys, and small run lengths so that a session stays short.
answer 6 1
answer 3 0.5
answer 3 1.7
answer 3 0.017
answer 2 0.3
answer 1 99
answer 2 190
answer 1 400
answer 4 12800
answer 2 6400
answer 3 23.5
answer 1 -40
answer 3 71
answer 1 100
answer 2 1013
answer 2 0.37
answer 2 0.3
answer 5 2
answer 4 3
answer 2 7
answer 3 y
answer 2 Y
answer 2 S
answer 1 1e-44
cap 6 y
cap 3 Y
# A diameter answer that lands on the run prompt runs thousands of years: one of each at most.
cap 1 12800
cap 1 6400
cap 2 1013
# The largest whole numbers of the generic mix would be run lengths of 32767 years (several
# seconds each): each such answer is left out.
cap 0 99999999
cap 0 65536
cap 0 2147483648
# Generic whole and real numbers run to about 2000: fewer of them keeps the run lengths of a
# session down to a few seconds, the typical answers above taking their place.
mix 3 integer
mix 8 ordinary
