# Typical answers of a set of global values and its climate cases: luminosities, distances, ocean
# cover, latitudes, declinations, zonal temperatures, greenhouse heating, continentality and
# albedo percentages, short days and runs of a few days (so each session ends in seconds), and
# the case and quit keys.
answer 60 1
answer 42 2
answer 36 3
answer 18 5
answer 24 24
answer 12 10
answer 9 6
answer 6 48
answer 4 0.7
answer 4 1.5
answer 4 71
answer 3 29
answer 3 100
answer 4 40
answer 2 -80
answer 2 65
answer 4 23.5
answer 3 -23.5
answer 4 15
answer 2 20
answer 3 -10
answer 4 33
answer 4 30
answer 2 50
answer 2 90
answer 2 133.7
# Answers the day model cannot compute: percentages above 100 and below 0, a dark star, a distance
# below 0, continentalities near the limit and a runaway greenhouse. Each case gets a caution line
# and runs no days (or stops its run), so no message repeats at every hour and no figure beyond
# the physical range is written.
answer 3 150
answer 2 101
answer 3 -20
answer 2 -5
answer 3 -1
answer 2 -0.5
answer 2 131.5
answer 2 132
answer 2 133
answer 2 133.6
answer 1 1e30
errors 400
reject Average temperature: -
reject Average insolation: -
reject Net rad: -340282346638528859811704183484516925440
reject Net rad: 340282346638528859811704183484516925440
answer 8 p
answer 3 P
answer 4 note
answer 6 case.txt
answer 2 other.txt
cap 40 p
cap 12 P
# Large whole numbers and reals still come, more rarely: at the day and run length prompts
# together they ask for millions of hours in every calibration pass.
mix 3 integer
mix 8 ordinary
mix 1 huge
