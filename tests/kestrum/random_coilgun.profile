# The coilgun with barrels short enough for a session of a few seconds: its trace prints one line
# per millimetre, so the generic ordinary, whole and huge numbers are left out here.
mix 0 ordinary
mix 0 integer
mix 0 huge
mix 1 exit
answer 12 c
answer 4 C
answer 6 y
answer 6 n
answer 5 0.5
answer 5 2
answer 5 10
answer 3 1
answer 3 100
answer 2 1e-45
answer 2 -1e30
