"""The noises of the kitchen and the menus, by clip name."""

from synth import along, dice, hiss, mix, repeat, ring, scatter, shaped, struck, tone

SWELL = (0, 1, 0.9, 0.8, 0.7, 0.5, 0.25, 0)
FLARE = (0, 1, 0.8, 0.65, 0.55, 0.45, 0.4, 0.3, 0.25, 0.2, 0.12, 0.06, 0)


def pop(*pitch, seconds=0.12):
    return struck(tone(seconds, pitch, (1, 0.2)), 0.003)


def wood(pitch, seconds=0.14):
    return mix((0, 1, ring(seconds, pitch, (1, 2.6, 4.4))), (0, 0.3, struck(hiss(0.02, 2200, 1800))))


def thud(pitch):
    return mix((0, 1, pop(pitch * 1.6, pitch, pitch * 0.8, seconds=0.18)), (0, 0.4, struck(hiss(0.06, 700, 700))))


def china(pitch):
    return mix((0, 0.7, ring(0.26, pitch, (1, 1.58, 2.31, 3.4))), (0, 1, wood(pitch / 4, 0.1)))


def coin(pitch, seconds=0.3):
    return ring(seconds, pitch, (1, 1.5, 2.76))


def coins(seconds, times):
    return scatter(seconds, times, lambda: coin(dice.choice((1568, 1760, 2093, 2349, 2637))))


def tin(pitch):
    return mix((0, 0.6, ring(0.4, pitch, (1, 1.47, 2.09, 2.56, 3.9, 5.2))), (0, 1, thud(150)))


def whoosh(seconds, *centre):
    return shaped(hiss(seconds, centre, 600), (0, 0.6, 1, 0.4, 0))


def bubble(lowest, highest):
    pitch = dice.uniform(lowest, highest)
    return pop(pitch, pitch * 1.7, seconds=0.03 + 22 / pitch)


def sizzle(seconds, centre, spits):
    fat = scatter(seconds, spits, lambda: struck(hiss(0.012, dice.uniform(1400, 5000), 900), 0.0005))
    return shaped(mix((0, 0.8, hiss(seconds, centre, 3000)), (0, 1, fat)), FLARE)


def boil(seconds, lowest, highest):
    water = scatter(seconds, round(30 * seconds), lambda: bubble(lowest, highest))
    return shaped(mix((0, 1, water), (0, 0.1, hiss(seconds, 1400, 1500))), SWELL)


def pour(seconds, empty, full):
    """The note of a glass rises as it fills."""
    drops = round(45 * seconds)
    pitches = along((empty, full), drops)
    glugs = scatter(seconds, drops, lambda: bubble((pitch := next(pitches)) * 0.8, pitch * 1.3))
    return shaped(mix((0, 1, glugs), (0, 0.3, hiss(seconds, (empty * 2, full * 2), 500))), (0.5, 1, 1, 0.9, 0.7, 0))


def motor(seconds, pitch, grit):
    hum = tone(seconds, pitch, (0.6, 1, 0.7, 0.5, 0.3, 0.25, 0.15, 0.1))
    return shaped(mix((0, 1, hum), (0, grit, hiss(seconds, 1500, 1400))), SWELL)


MENUS = {
    "buttons-0": lambda: mix((0, 1, pop(520, 760, 800)), (0, 0.4, wood(1040, 0.05))),
    "buttons-1": lambda: mix((0, 1, pop(580, 850, 900)), (0, 0.4, wood(1160, 0.05))),
    "popUp-0": lambda: mix((0, 0.7, pop(330, 620)), (0.06, 1, pop(520, 1040, seconds=0.18))),
    "popUp-1": lambda: mix((0, 0.3, whoosh(0.14, 600, 1800)), (0.05, 1, pop(440, 990, seconds=0.2))),
    "popDown-0": lambda: mix((0, 0.8, pop(780, 520)), (0.06, 1, pop(520, 260, seconds=0.18))),
    "popDown-1": lambda: mix((0, 0.3, whoosh(0.14, 1800, 600)), (0.03, 1, pop(700, 280, seconds=0.2))),
    "levelButtonAppear": lambda: pop(300, 900, 1100, seconds=0.2),
    "coinsAdd-0": lambda: mix((0, 0.7, coin(1568)), (0.06, 0.8, coin(2093)), (0.12, 1, coin(2637, 0.45))),
    "coinsAdd-1": lambda: mix((0, 0.7, coin(1760)), (0.05, 0.7, coin(1568)), (0.12, 1, coin(2349, 0.45))),
    "coinsAdd-2": lambda: mix((0, 0.8, coins(0.35, 7)), (0.38, 1, coin(2093, 0.55))),
    "coinsThrough": lambda: shaped(coins(0.8, 18), (1, 1, 0.4)),
    "spining": lambda: repeat(wood(1050, 0.09), (0, 0.1, 0.2)),
    "clock-0": lambda: mix((0, 1, wood(1200, 0.11)), (0.25, 0.9, wood(900, 0.11))),
}

HANDLING = {
    "itemTap": lambda: mix((0, 1, pop(400, 560, seconds=0.11)), (0, 0.5, wood(800, 0.06))),
    "itemPick": lambda: pop(480, 900),
    "itemPlaced-0": lambda: mix((0, 1, thud(240)), (0, 0.5, wood(520))),
    "placePlate": lambda: china(1480),
    "cakeOrPiePlace": lambda: mix((0, 1, thud(210)), (0.015, 0.6, china(1760))),
    "trash-0": lambda: mix((0, 0.4, whoosh(0.1, 1500, 600)), (0.06, 1, tin(310)), (0.19, 0.35, tin(365))),
    "trash-1": lambda: mix((0, 0.4, whoosh(0.1, 1300, 500)), (0.06, 1, tin(270)), (0.21, 0.35, tin(330))),
    "ovenDoorOpen": lambda: mix((0, 1, wood(620)), (0.04, 0.4, whoosh(0.3, 500, 1500)), (0.1, 0.6, coin(1319, 0.6))),
    "ovenDoorClose": lambda: mix((0, 0.3, whoosh(0.12, 1100, 450)), (0.1, 1, tin(190)), (0.15, 0.5, wood(760, 0.06))),
    "chopping": lambda: repeat(mix((0, 0.5, struck(hiss(0.05, 3000, 2000))), (0.012, 1, wood(360))),
                               (0, 0.16, 0.32, 0.48, 0.64, 0.8)),
    "golGappyMaking": lambda: mix((0, 0.7, scatter(0.07, 5, lambda: struck(hiss(0.02, 2400, 1500)))),
                                  (0.1, 1, bubble(380, 420)), (0.2, 0.7, bubble(520, 560))),
    "saucePouring": lambda: mix((0, 1, boil(0.25, 240, 520)), (0, 0.5, whoosh(0.26, 1700, 800))),
    "pouring": lambda: pour(1.0, 480, 1150),
    "Teapouring": lambda: mix((0, 1, pour(1.2, 340, 760)), (0.1, 0.12, whoosh(1.1, 3200, 4000))),
}

# These go on behind the rest, or come many times a second, so they are mixed softer.
BACKGROUND = {
    "coinsCount": lambda: coin(2093, 0.13),
    "typing": lambda: wood(900, 0.11),
    "itemThrow": lambda: whoosh(0.2, 600, 1300, 2100),
    "grilling": lambda: mix((0, 0.6, thud(170)), (0, 1, sizzle(1.5, 3200, 70))),
    "fishGrilling": lambda: mix((0, 0.6, pop(420, 200)), (0, 1, sizzle(1.4, 4000, 110))),
    "frying": lambda: mix((0, 1, sizzle(1.5, 3600, 220)), (0, 0.25, boil(1.3, 900, 1900))),
    "dosaMaking": lambda: mix((0, 0.8, sizzle(1.4, 4200, 40)), (0.05, 0.5, repeat(whoosh(0.3, 900, 1500, 900), (0, 0.3, 0.6)))),
    "itemBurnt": lambda: mix((0, 1, sizzle(0.8, 1800, 25)), (0, 0.6, pop(330, 110, seconds=0.6))),
    "wafleSound": lambda: mix((0, 0.9, tin(230)), (0.06, 1, sizzle(1.1, 2600, 20))),
    "boiling": lambda: boil(1.4, 300, 800),
    "Lobsterboiling": lambda: mix((0, 0.7, struck(hiss(0.35, (1900, 900), 1400), 0.02)), (0.05, 1, boil(1.4, 190, 520))),
    "oven": lambda: mix((0, 1, shaped(hiss(1.3, (250, 480, 400, 380), 260), SWELL)), (0, 0.4, motor(1.3, 98, 0.1))),
    "microWaveSound": lambda: mix((0, 0.8, shaped(tone(0.09, 1568), (0, 1, 1, 1, 0))), (0.1, 1, motor(1.1, 120, 0.15))),
    "grinder": lambda: motor(1.3, (80, 170, 186, 178, 190, 182, 150, 90), 0.8),
}
