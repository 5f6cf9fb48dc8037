# Typical answers of a gun session: calibers, shell weights, barrel lengths, velocities,
# shellform factors, elevations, belt inclinations, armour qualities, file names.
answer 4 16
answer 3 12
answer 2 8
answer 4 2700
answer 2 850
answer 2 100
answer 3 50
answer 3 2850
answer 2 1300
answer 4 1.0
answer 2 0.8
answer 3 30
answer 2 45
answer 2 15
answer 3 0.83
answer 3 gun.txt
# A saved report fires some 1580 shots: at most one save a session (every save needs a 'y' or
# 'Y' after the design's own 'y' or 'Y').
cap 1 y
cap 1 Y
