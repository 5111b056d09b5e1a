[Version] 2.1
# kHz S RI R 50
[Number of Ports] 1
[Number of Frequencies] 1
[Network Data]
3500 0.1 0.2
[End]
