#!/usr/bin/env python3
"""Writes the sample vehicle table of the program folder as CSV (the generator makes tpms.bin from it).

Sample data made up for trying the program: the brands, models and years are real names, but which sensor a
row gives is invented. It is not fitment data and must not be used to choose a sensor for a vehicle.

    make_sample.py OUTPUT.csv
"""
import csv
import random
import sys

COLUMNS = ["area", "platform", "model", "year", "dev", "printingnumber", "partnumber", "Frequency", "Type",
           "Manufacturer"]

# Part numbers in the shape each make uses; `r` draws digits and letters.
def digits(r, n):
    return "".join(r.choice("0123456789") for _ in range(n))

def letters(r, n):
    return "".join(r.choice("ABCDEFGHJKLMNPRSTVWXYZ") for _ in range(n))

PART_FORMATS = {
    "toyota": lambda r: "42607-" + digits(r, 5),
    "honda": lambda r: "42753-T" + letters(r, 2) + "-A" + digits(r, 2),
    "nissan": lambda r: "40700-" + digits(r, 1) + letters(r, 2) + digits(r, 1) + "A",
    "hyundai": lambda r: "52933-" + letters(r, 1) + digits(r, 1) + "100",
    "gm": lambda r: "13" + digits(r, 6),
    "ford": lambda r: letters(r, 1) + digits(r, 1) + letters(r, 1) + "T-1A180-A" + letters(r, 1),
    "stellantis": lambda r: "68" + digits(r, 6) + "A" + letters(r, 1),
    "tesla": lambda r: "1490701-0" + digits(r, 1) + "-A",
    "vag": lambda r: digits(r, 1) + letters(r, 1) + "0907275" + letters(r, 1),
    "bmw": lambda r: "3610" + digits(r, 7),
    "mercedes": lambda r: "A000905" + digits(r, 4),
    "renault": lambda r: "407009" + digits(r, 3) + "R",
    "psa": lambda r: "9673" + digits(r, 6),
    "volvo": lambda r: "31" + digits(r, 6),
    "subaru": lambda r: "28103" + letters(r, 2) + digits(r, 2) + "A",
    "mazda": lambda r: letters(r, 3) + "6" + digits(r, 5),
    "mitsubishi": lambda r: "4250B" + digits(r, 3),
    "suzuki": lambda r: "43139-" + digits(r, 2) + letters(r, 1) + "00",
    "fiat": lambda r: "5" + digits(r, 7),
    "byd": lambda r: "SC2-36410" + digits(r, 2),
    "gwm": lambda r: "3641100X" + letters(r, 2) + digits(r, 2) + "A",
    "changan": lambda r: "S1010" + digits(r, 2) + "-0" + digits(r, 3),
    "geely": lambda r: "70640" + digits(r, 5),
    "chery": lambda r: letters(r, 1) + digits(r, 2) + "-3650010",
    "faw": lambda r: "3641010-" + letters(r, 1) + digits(r, 2),
    "saic": lambda r: "1" + digits(r, 7),
    "nio": lambda r: "P00" + digits(r, 5) + "-AA",
    "xpeng": lambda r: "XP-3641" + digits(r, 3),
    "voyah": lambda r: "VH3641" + digits(r, 4),
    "xinyuan": lambda r: "XY3641" + digits(r, 3),
}

# Makers of the original sensors and the shape of their printed numbers.
SENSOR_MAKERS = [
    ("Schrader", lambda r: "SE" + digits(r, 5)),
    ("Continental", lambda r: "S18" + digits(r, 7)),
    ("Huf", lambda r: "RDE" + digits(r, 3) + "V" + digits(r, 2)),
    ("Pacific", lambda r: "PMV-C" + digits(r, 3)),
    ("Sensata", lambda r: "TS" + digits(r, 4) + letters(r, 1)),
]

# (make, part-number shape, models with their first and last model year)
CHINA = [
    ("奥迪", "vag", [("A4L", 2013, 2024), ("A6L", 2012, 2024), ("Q5L", 2018, 2024)]),
    ("宝马", "bmw", [("3系", 2013, 2024), ("5系", 2014, 2024), ("X3", 2018, 2024)]),
    ("比亚迪", "byd", [("秦PLUS", 2021, 2024), ("汉EV", 2020, 2024), ("唐DM-i", 2021, 2024), ("海豚", 2021, 2024)]),
    ("长安", "changan", [("CS55 PLUS", 2019, 2024), ("CS75 PLUS", 2019, 2024), ("逸动", 2016, 2024), ("UNI-K", 2021, 2024)]),
    ("长城", "gwm", [("哈弗H6", 2017, 2024), ("哈弗H9", 2015, 2024), ("坦克300", 2021, 2024), ("长城炮", 2019, 2024)]),
    ("大众", "vag", [("朗逸", 2013, 2024), ("速腾", 2012, 2024), ("迈腾", 2017, 2024), ("途观L", 2017, 2024)]),
    ("丰田", "toyota", [("卡罗拉", 2014, 2024), ("凯美瑞", 2012, 2024), ("RAV4荣放", 2016, 2024)]),
    ("红旗", "faw", [("H5", 2018, 2024), ("HS5", 2019, 2024), ("H9", 2020, 2024)]),
    ("吉利", "geely", [("博越", 2016, 2024), ("星越L", 2021, 2024), ("帝豪", 2014, 2024)]),
    ("岚图", "voyah", [("FREE", 2021, 2024), ("梦想家", 2022, 2024), ("追光", 2023, 2024)]),
    ("讴歌", "honda", [("RDX", 2013, 2022), ("CDX", 2016, 2022), ("TLX-L", 2018, 2022)]),
    ("奇瑞", "chery", [("瑞虎8", 2018, 2024), ("艾瑞泽5", 2016, 2024), ("瑞虎7", 2016, 2024)]),
    ("日产", "nissan", [("轩逸", 2012, 2024), ("天籁", 2013, 2024), ("奇骏", 2014, 2024)]),
    ("蔚来", "nio", [("ES6", 2019, 2024), ("ET5", 2022, 2024), ("ES8", 2018, 2024)]),
    ("五菱", "saic", [("宏光MINIEV", 2020, 2024), ("星辰", 2021, 2024)]),
    ("小鹏", "xpeng", [("P7", 2020, 2024), ("G9", 2022, 2024)]),
    ("鑫源", "xinyuan", [("X30L", 2019, 2024), ("T52S", 2020, 2024)]),
]
USA = [
    ("Ford", "ford", [("F-150", 2009, 2024), ("Explorer", 2011, 2024), ("Escape", 2013, 2024), ("Mustang", 2010, 2024)]),
    ("Chevrolet", "gm", [("Silverado 1500", 2014, 2024), ("Equinox", 2010, 2024), ("Malibu", 2013, 2024)]),
    ("GMC", "gm", [("Sierra 1500", 2014, 2024), ("Acadia", 2017, 2024)]),
    ("Cadillac", "gm", [("Escalade", 2015, 2024), ("XT5", 2017, 2024)]),
    ("Buick", "gm", [("Enclave", 2018, 2024), ("Encore", 2013, 2022)]),
    ("Jeep", "stellantis", [("Wrangler", 2011, 2024), ("Grand Cherokee", 2014, 2024), ("Cherokee", 2014, 2023)]),
    ("Dodge", "stellantis", [("Durango", 2014, 2024), ("Charger", 2011, 2023)]),
    ("Ram", "stellantis", [("1500", 2013, 2024), ("2500", 2014, 2024)]),
    ("Tesla", "tesla", [("Model 3", 2017, 2024), ("Model Y", 2020, 2024), ("Model S", 2014, 2024)]),
    ("Toyota", "toyota", [("Camry", 2012, 2024), ("Tacoma", 2012, 2024), ("RAV4", 2013, 2024)]),
    ("Honda", "honda", [("Accord", 2013, 2024), ("CR-V", 2012, 2024), ("Civic", 2014, 2024)]),
]
EUROPE = [
    ("Volkswagen", "vag", [("Golf", 2012, 2024), ("Passat", 2014, 2024), ("Tiguan", 2016, 2024)]),
    ("Audi", "vag", [("A3", 2012, 2024), ("A4", 2015, 2024), ("Q5", 2016, 2024)]),
    ("Skoda", "vag", [("Octavia", 2013, 2024), ("Kodiaq", 2017, 2024)]),
    ("BMW", "bmw", [("3 Series", 2012, 2024), ("X5", 2013, 2024), ("1 Series", 2011, 2024)]),
    ("Mercedes-Benz", "mercedes", [("C-Class", 2014, 2024), ("E-Class", 2016, 2024), ("GLC", 2015, 2024)]),
    ("Renault", "renault", [("Clio", 2012, 2024), ("Megane", 2016, 2024), ("Captur", 2013, 2024)]),
    ("Dacia", "renault", [("Duster", 2014, 2024), ("Sandero", 2013, 2024)]),
    ("Peugeot", "psa", [("208", 2012, 2024), ("308", 2014, 2024), ("3008", 2016, 2024)]),
    ("Citroen", "psa", [("C3", 2013, 2024), ("C5 Aircross", 2018, 2024)]),
    ("Fiat", "fiat", [("500", 2012, 2024), ("Panda", 2012, 2024), ("Tipo", 2016, 2024)]),
    ("Volvo", "volvo", [("XC60", 2014, 2024), ("XC90", 2015, 2024), ("V60", 2014, 2024)]),
]
JAPAN = [
    ("Toyota", "toyota", [("Prius", 2012, 2024), ("Corolla", 2014, 2024), ("Alphard", 2015, 2024)]),
    ("Lexus", "toyota", [("RX", 2012, 2024), ("NX", 2015, 2024), ("ES", 2013, 2024)]),
    ("Honda", "honda", [("Fit", 2013, 2024), ("Vezel", 2014, 2024), ("Freed", 2016, 2024)]),
    ("Nissan", "nissan", [("Note", 2012, 2024), ("Serena", 2016, 2024), ("X-Trail", 2014, 2024)]),
    ("Mazda", "mazda", [("CX-5", 2012, 2024), ("Mazda3", 2014, 2024)]),
    ("Subaru", "subaru", [("Forester", 2013, 2024), ("Impreza", 2012, 2024), ("Outback", 2015, 2024)]),
    ("Suzuki", "suzuki", [("Swift", 2012, 2024), ("Jimny", 2018, 2024)]),
    ("Mitsubishi", "mitsubishi", [("Outlander", 2013, 2024), ("Eclipse Cross", 2018, 2024)]),
]
KOREA = [
    ("Hyundai", "hyundai", [("Tucson", 2013, 2024), ("Santa Fe", 2013, 2024), ("Sonata", 2012, 2024), ("Elantra", 2013, 2024)]),
    ("Kia", "hyundai", [("Sportage", 2013, 2024), ("Sorento", 2014, 2024), ("K5", 2015, 2024)]),
    ("Genesis", "hyundai", [("G80", 2017, 2024), ("GV80", 2020, 2024)]),
]
AUSTRALIA = [
    ("Holden", "gm", [("Commodore", 2013, 2020), ("Colorado", 2012, 2020)]),
    ("Ford", "ford", [("Ranger", 2012, 2024), ("Everest", 2015, 2024)]),
    ("Toyota", "toyota", [("HiLux", 2012, 2024), ("LandCruiser", 2012, 2024), ("Corolla", 2013, 2024)]),
    ("Mazda", "mazda", [("CX-5", 2012, 2024), ("BT-50", 2012, 2024)]),
    ("Mitsubishi", "mitsubishi", [("Triton", 2015, 2024), ("Pajero Sport", 2016, 2024)]),
    ("Hyundai", "hyundai", [("i30", 2012, 2024), ("Tucson", 2015, 2024)]),
]

AREAS = [("中国", CHINA, 433), ("美国", USA, 315), ("欧洲", EUROPE, 433), ("日本", JAPAN, 315),
         ("韩国", KOREA, 433), ("澳大利亚", AUSTRALIA, 433)]

# A programmable sensor that covers many vehicles of many makes: the universal number of the sample.
UNIVERSAL = {315: ("PX-U315", "UNI315-01", "Pellix"), 433: ("PX-U433", "UNI433-01", "Pellix")}


def rows(r):
    for area, makes, frequency in AREAS:
        for make, shape, models in makes:
            for model, first, last in models:
                # A new sensor generation every few model years; one OE sensor per generation.
                generation_start = first
                sensor = None
                for year in range(first, last + 1):
                    if sensor is None or year - generation_start >= r.choice((4, 5, 6)):
                        generation_start = year
                        maker, printed = r.choice(SENSOR_MAKERS)
                        sensor = (printed(r), PART_FORMATS[shape](r), maker, r.choice("AAASSOOC"))
                    printed, part, maker, learn = sensor
                    devices = ["T1"] if year < 2016 else ["T1", "T2"]
                    for dev in devices:
                        yield [area, make, model, str(year), dev, printed, part, f"{frequency}MHz", learn, maker]
                        if year >= 2014:
                            uni_part, uni_printed, uni_maker = UNIVERSAL[frequency]
                            yield [area, make, model, str(year), dev, uni_printed, uni_part, f"{frequency}MHz",
                                   "C" if dev == "T2" else "O", uni_maker]


def main():
    r = random.Random(20240611)
    with open(sys.argv[1], "w", newline="", encoding="utf-8") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(COLUMNS)
        writer.writerows(rows(r))


if __name__ == "__main__":
    main()
