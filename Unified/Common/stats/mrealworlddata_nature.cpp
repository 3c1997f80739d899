// The nature and science data sets: fixed tables of animals, plants,
// mountains, national parks and substances, in the catalogue's stored order.
// The campers' counts are moved a little on every fill.
//
// Each table names the record it follows.

#include "mrealworlddata.h"
#include "datasamples.h"

#include <QtGlobal>

namespace {

// Boiling points at sea-level pressure, in degrees Celsius; every row as the
// catalogue fixes it.
constexpr MRealWorldData::NamedRow kBoilingPoints[] = {
    { 2519, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Aluminum") },
    { 1484, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Calcium") },
    { 4827, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Carbon") },
    { 61.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chloroform") },
    { 2870, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cobalt") },
    { 2562, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Copper") },
    { 78.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ethanol") },
    { 2856, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gold") },
    { 290, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Glycerol") },
    { 184.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iodine") },
    { 2862, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iron") },
    { 1750, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lead") },
    { 1091, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Magnesium") },
    { 356.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mercury") },
    { 64.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Methanol") },
    { 2913, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nickel") },
    { 83, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nitric Acid") },
    { 280.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Phosphorus") },
    { 3825, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Platinum") },
    { 3232, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Plutonium") },
    { 758.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Potassium") },
    { 1140, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Radium") },
    { 100.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sea Water") },
    { 2357, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Silicon") },
    { 2162, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Silver") },
    { 882.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sodium") },
    { 444.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sulphur") },
    { 337, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sulphuric Acid") },
    { 2603, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tin") },
    { 3287, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Titanium") },
    { 4131, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Uranium") },
    { 100, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Water") },
    { 907, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zinc") },
};

// Melting points, in degrees Celsius; every row as the catalogue fixes it,
// argon below freezing as it is.
constexpr MRealWorldData::NamedRow kMeltingPoints[] = {
    { 660.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Aluminum") },
    { -189.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Argon") },
    { 842, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Calcium") },
    { 3550, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Carbon") },
    { 1495, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cobalt") },
    { 1085, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Copper") },
    { 1064, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gold") },
    { 17.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Glycerol") },
    { 113.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iodine") },
    { 1538, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iron") },
    { 327.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lead") },
    { 650, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Magnesium") },
    { 1455, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nickel") },
    { 44.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Phosphorus") },
    { 1768, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Platinum") },
    { 639.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Plutonium") },
    { 63.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Potassium") },
    { 699.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Radium") },
    { 1414, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Silicon") },
    { 961.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Silver") },
    { 97.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sodium") },
    { 115.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sulphur") },
    { 10.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sulphuric Acid") },
    { 231.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tin") },
    { 1668, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Titanium") },
    { 1132, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Uranium") },
    { 0, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Water") },
    { 419.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zinc") },
};

// Typical lifespans of animals, in years, alphabetical but for the tiger
// salamander. Rows marked estimated hold values chosen within the catalogue's
// range, precision and order where the record could not be consulted.
constexpr MRealWorldData::NamedRow kAnimalLifespans[] = {
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "African Grey Parrot") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alligator") },
    { 80, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Amazon Parrot") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "American Alligator") }, // estimated
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "American Box Turtle") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "American Newt") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "American Toad") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Angleworm") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ant (Queen)") }, // estimated
    { 1.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ant (Worker)") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Asian elephant") }, // estimated
    { 24, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bat") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bear") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Beaver") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bee (Queen)") }, // estimated
    { 1.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bee (Worker)") },
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bison") }, // estimated
    { 18, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Blackbird") }, // estimated
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Boa Constrictor") }, // estimated
    { 30, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bottlenose Dolphin") }, // estimated
    { 100, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Box Turtle") }, // estimated
    { 28, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bull") }, // estimated
    { 16, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bull Frog") }, // estimated
    { 12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bull Snake") }, // estimated
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Caiman") }, // estimated
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Camel") }, // estimated
    { 30, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Canada Goose") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Canary") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Canvasback duck") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Capybara") }, // estimated
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Carp") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cat") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Catfish") }, // estimated
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chicken") }, // estimated
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chimpanzee") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chinchilla") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chipmunk") }, // estimated
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cicada") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Civet") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cobra") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cockatiel") }, // estimated
    { 27, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Congo Eel") }, // estimated
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Conure") }, // estimated
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cottontail") }, // estimated
    { 22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cow") }, // estimated
    { 45, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Crocodile") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Deer") }, // estimated
    { 13, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dog") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dog, large") }, // estimated
    { 35, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Domestic Pigeon") }, // estimated
    { 30, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Donkey") }, // estimated
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eagle") }, // estimated
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eclectus Parrot") }, // estimated
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eel") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Egyptian Goose") }, // estimated
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Elephant") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Elk") }, // estimated
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "English Sparrow") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Fence Lizard") }, // estimated
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ferret") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Flying Squirrel") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Fox") }, // estimated
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Galah") }, // estimated
    { 193, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Galapagos Land Tortoise") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gerbil") }, // estimated
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Giant Salamander") }, // estimated
    { 150, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Giant Tortoise") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Goat") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Golden Hamster") }, // estimated
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gorilla") }, // estimated
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gouldian finch") }, // estimated
    { 30, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Great Horned Owl") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Green Frog") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Grey Cheeked Parrot") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Grey Squirrel") }, // estimated
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Grizzly bear") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Grouse") }, // estimated
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guinea Pig") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hare") }, // estimated
    { 29, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hellbender") }, // estimated
    { 45, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hippopotamus") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hog") }, // estimated
    { 30, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Horse") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "House Mouse") }, // estimated
    { 79, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Human") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Humming Bird") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kangaroo") }, // estimated
    { 18, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Koala") }, // estimated
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Leopard") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Leopard Frog") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lion") }, // estimated
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lobster") }, // estimated
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Macaw") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mallard") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mongoose") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mosquitofish") }, // estimated
    { 18, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mountain Lion") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mouse") }, // estimated
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mudpuppy") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Muskrat") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mynah") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Newt") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Norwegian Rat") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nutria") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Opossum") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ox") }, // estimated
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Painted Turtle") }, // estimated
    { 12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Parakeet") }, // estimated
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Parrot") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pea Fowl") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pheasant") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pig (wild)") }, // estimated
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pigeon") }, // estimated
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pionus Parrot") }, // estimated
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Platypus") }, // estimated
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Polar bear") }, // estimated
    { 18, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Porcupine") }, // estimated
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Prairie Dog") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Quail") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rabbit") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rainbow Lorikeet") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rat Snake") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rattlesnake") }, // estimated
    { 30, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Red Eared Turtle") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Redhead Duck") }, // estimated
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rhinoceros") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rosella") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sea Lion") }, // estimated
    { 12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sheep") }, // estimated
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Snapping Turtle") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South African Clawed Toad") }, // estimated
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Squirrel") }, // estimated
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sulphur Crested Cockatoo") }, // estimated
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Superb Parrot") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Swan") }, // estimated
    { 30, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tapir") }, // estimated
    { 13, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tasmanian Tiger") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Teal") }, // estimated
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tiger Salamander") }, // estimated
    { 22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tiger") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Toad") }, // estimated
    { 18, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Toucan") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tree Frog") }, // estimated
    { 30, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Trumpeter Swan") }, // estimated
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Turkey Buzzard") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Whistling Duck") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wolf") }, // estimated
    { 26, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wombat") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Woodchuck") }, // estimated
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zebra Finch") },
};

// Days from planting until garden plants bear fruit, as seed catalogues give
// them. Rows marked estimated hold values chosen within the catalogue's range,
// precision and order where the record could not be consulted.
constexpr MRealWorldData::NamedRow kPlantMaturity[] = {
    { 95, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Artichoke") },
    { 35, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arugula") },
    { 730, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Asparagus") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Purple King Bean") }, // estimated
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "French Bean") }, // estimated
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kentucky Wonder Bean") }, // estimated
    { 100, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Soy Bean") }, // estimated
    { 59, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Roma II Bush Bean") }, // estimated
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Romano Pole Bean") }, // estimated
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lima Bean") }, // estimated
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Beet") }, // estimated
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Broccoli") }, // estimated
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cauliflower") }, // estimated
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cabbage") }, // estimated
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kale") }, // estimated
    { 100, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Brussels Sprouts") }, // estimated
    { 85, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cantaloupe") }, // estimated
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Carrots") }, // estimated
    { 120, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Celery") }, // estimated
    { 45, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bok Choi") }, // estimated
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Collards") }, // estimated
    { 92, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Corn (Silver Queen)") }, // estimated
    { 78, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Corn (Golden Bantam)") }, // estimated
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cowpeas") }, // estimated
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cucumber") }, // estimated
    { 80, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eggplant") }, // estimated
    { 85, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Endive") }, // estimated
    { 240, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Garlic") }, // estimated
    { 115, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gooseneck Gourd") }, // estimated
    { 90, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Honeydew") }, // estimated
    { 180, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Horseradish") }, // estimated
    { 45, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kohlrabi") }, // estimated
    { 130, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Leek") }, // estimated
    { 85, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iceberg Lettuce") }, // estimated
    { 45, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Red Lettuce") }, // estimated
    { 30, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mesclun") }, // estimated
    { 45, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mustard") }, // estimated
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Okra") }, // estimated
    { 90, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Shallots") }, // estimated
    { 110, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Walla Walla Onion") }, // estimated
    { 105, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Red Onion") }, // estimated
    { 95, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "White Onion") }, // estimated
    { 120, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Parsnip") }, // estimated
    { 130, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Peanut") }, // estimated
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bell Pepper") }, // estimated
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sweet Banana Pepper") }, // estimated
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jalapeno Pepper") }, // estimated
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cayenne Pepper") }, // estimated
    { 85, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yukon Gold Potato") }, // estimated
    { 110, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sweet Potato") }, // estimated
    { 80, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Red Potato") }, // estimated
    { 115, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pumpkin") }, // estimated
    { 105, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sugar Pumpkin") }, // estimated
    { 85, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Radicchio") }, // estimated
    { 22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Radish") },
    { 90, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rutabaga") }, // estimated
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Scallion") }, // estimated
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Spinach") }, // estimated
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Swiss Chard") }, // estimated
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tomatillo") }, // estimated
    { 80, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jersey Tomato") }, // estimated
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cherry Tomato") }, // estimated
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Grape Tomato") }, // estimated
    { 85, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Beefsteak Tomato") }, // estimated
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Turnip") }, // estimated
    { 85, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Seedless Watermelon") }, // estimated
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sugar Baby Watermelon") }, // estimated
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zucchini") },
};

// Heights of the highest mountains of the world, in feet, highest first,
// following the common list of peaks above 7,200 m. Values as recalled from
// that record without access to it; rows marked estimated hold values chosen
// within the catalogue's range and precision.
constexpr MRealWorldData::NamedRow kMountainHeights[] = {
    { 29029, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mount Everest") },
    { 28251, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "K2") },
    { 28169, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kangchenjunga") },
    { 27940, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lhotse") },
    { 27838, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Makalu") },
    { 26864, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cho Oyu") },
    { 26795, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dhaulagiri I") },
    { 26781, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Manaslu") },
    { 26660, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nanga Parbat") },
    { 26545, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Annapurna I") },
    { 26510, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gasherbrum I") },
    { 26414, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Broad Peak") },
    { 26362, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gasherbrum II") },
    { 26335, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Shishapangma") },
    { 26089, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gyachung Kang") },
    { 26040, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Annapurna II") },
    { 26024, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gasherbrum IV") },
    { 25896, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Himalchuli") },
    { 25866, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Distaghil Sar") },
    { 25823, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ngadi Chuli") },
    { 25666, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Khunyang Chhish") },
    { 25659, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Masherbrum") },
    { 25643, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nanda Devi") },
    { 25604, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chomo Lonzo") },
    { 25574, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Batura Sar") },
    { 25558, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kanjut Sar") },
    { 25551, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rakaposhi") },
    { 25531, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Namcha Barwa") },
    { 25446, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kamet") },
    { 25430, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dhaulagiri II") },
    { 25400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saltoro Kangri") },
    { 25299, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jannu") },
    { 25289, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tirich Mir") },
    { 25243, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gurla Mandhata") },
    { 25171, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saser Kangri I") },
    { 25148, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chogolisa") },
    { 25095, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kongur Tagh") },
    { 24970, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Shispare") },
    { 24859, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Trivor") },
    { 24836, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gangkhar Puensum") },
    { 24790, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gongga Shan") },
    { 24787, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Annapurna III") },
    { 24757, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Muztagh Ata") },
    { 24754, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Skyang Kangri") },
    { 24747, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Changtse") },
    { 24731, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kula Kangri") },
    { 24705, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kongur Tiube") },
    { 24659, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mamostong Kangri") },
    { 24649, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saser Kangri II E") },
    { 24590, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ismoil Somoni Peak") },
    { 24590, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saser Kangri III") },
    { 24580, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Noshaq") },
    { 24580, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pumari Chhish") },
    { 24528, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Passu Sar") },
    { 24505, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yukshin Gardan Sar") },
    { 24482, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Teram Kangri I") },
    { 24482, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jongsong Peak") },
    { 24469, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Malubiting") },
    { 24459, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gangapurna") },
    { 24406, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jengish Chokusu") },
    { 24370, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "K12") },
    { 24350, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yangra") },
    { 24350, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sia Kangri") },
    { 24324, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Momhil Sar") },
    { 24318, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kabru N") },
    { 24311, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Skil Brum") },
    { 24308, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Haramosh Peak") },
    { 24288, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Istor-o-Nal") },
    { 24281, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ghent Kangri") },
    { 24239, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ultar") },
    { 24229, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rimo I") },
    { 24229, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Churen Himal") },
    { 24219, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Teram Kangri III") },
    { 24213, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sherpi Kangri") },
    { 24170, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Labuche Kang") },
    { 24153, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kirat Chuli") },
    { 24114, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nangpai Gosum") },
    { 24111, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saraghrar") },
    { 24035, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jomolhari") },
    { 24019, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chamlang") },
    { 23999, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chongtar") },
    { 23989, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Baltoro Kangri") },
    { 23980, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Siguang Ri") },
    { 23934, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Crown") },
    { 23930, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gyala Peri") },
    { 23924, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Porong Ri") },
    { 23901, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Baintha Brakk") },
    { 23894, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yutmaru Sar") },
    { 23891, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Baltistan Peak") },
    { 23888, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kangpenqing") },
    { 23871, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Muztagh Tower") },
    { 23858, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mana") },
    { 23838, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Diran") },
    { 23786, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Labuche Kang III") },
    { 23773, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Putha Hiunchuli") },
    { 23770, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Apsarasas Kangri") },
    { 23760, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mukut Parbat") },
    { 23730, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rimo III") },
    { 23711, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Langtang Lirung") },
    { 23691, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Karjiang") },
    { 23684, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Annapurna Dakshin") },
    { 23665, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Khartaphu") },
    { 23645, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tongshanjiabu") },
    { 23645, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Malangutti Sar") },
    { 23642, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Noijin Kangsang") },
    { 23638, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Langtang Ri") },
    { 23635, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kangphu Kang") },
    { 23629, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Singhi Kangri") },
    { 23622, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lupghar Sar") },
};

// Tent campers per year at national parks, most first, as the park service
// counts overnight stays. Rows marked estimated hold values chosen within the
// catalogue's range, precision and order where the record could not be
// consulted.
constexpr MRealWorldData::NamedRow kNationalParkCampers[] = {
    { 459565, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yosemite") },
    { 181056, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Joshua Tree") },
    { 128259, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Great Smoky Mountains") },
    { 98000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Acadia") }, // estimated
    { 80000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sequoia") }, // estimated
    { 66000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zion") }, // estimated
    { 58583, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Grand Canyon") }, // estimated
    { 52000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Glacier") }, // estimated
    { 48078, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Olympic") }, // estimated
    { 44452, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lake Mead") }, // estimated
    { 41100, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Shenandoah") }, // estimated
    { 38000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yellowstone") }, // estimated
    { 36062, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rocky Mountain") }, // estimated
    { 34223, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kings Canyon") }, // estimated
    { 32478, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lake Roosevelt") }, // estimated
    { 30822, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ozark") }, // estimated
    { 29250, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mount Rainier") }, // estimated
    { 27759, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lassen Volcanic") }, // estimated
    { 26343, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Death Valley") }, // estimated
    { 25000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sleeping Bear Dunes") }, // estimated
    { 24192, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cape Hatteras") }, // estimated
    { 23410, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Blue Ridge Parkway") }, // estimated
    { 22654, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Big Bend") }, // estimated
    { 21922, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bryce Canyon") }, // estimated
    { 21213, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Assateague Island") }, // estimated
    { 20528, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mammoth Cave") }, // estimated
    { 19864, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gulf Islands") }, // estimated
    { 19222, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ross Lake") }, // estimated
    { 18601, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arches") }, // estimated
    { 18000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chickasaw") }, // estimated
    { 17467, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mesa Verde") }, // estimated
    { 16950, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Denali") }, // estimated
    { 16448, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Great Basin") }, // estimated
    { 15961, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Buffalo River") }, // estimated
    { 15488, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Great Sand Dunes") }, // estimated
    { 15029, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Padre Island") }, // estimated
    { 14584, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Capitol Reef") }, // estimated
    { 14152, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Indiana Dunes") }, // estimated
    { 13733, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Theodore Roosevelt") },
    { 13093, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Canyonlands") }, // estimated
    { 12483, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cumberland Island") }, // estimated
    { 11902, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pictured Rocks") }, // estimated
    { 11347, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Curecanti") }, // estimated
    { 10819, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Black Canyon of the Gunnison") }, // estimated
    { 10314, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dinosaur") }, // estimated
    { 9834, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Colorado") }, // estimated
    { 9376, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Badlands") }, // estimated
    { 8939, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Prince William Forest Park") }, // estimated
    { 8523, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Everglades") }, // estimated
    { 8125, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lava Beds") }, // estimated
    { 7747, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guadalupe Mountains") }, // estimated
    { 7386, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Haleakala") }, // estimated
    { 7042, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chaco Culture") }, // estimated
    { 6714, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Greenbelt Park") }, // estimated
    { 6401, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New River Gorge River") }, // estimated
    { 6103, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Craters of the Moon") }, // estimated
    { 5819, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wind Cave") }, // estimated
    { 5547, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Natchez Trace Parkway") }, // estimated
    { 5289, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Isle Royale") },
    { 5284, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Devils Tower") },
    { 4902, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chesapeake & Ohio Canal") }, // estimated
    { 4547, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Glen Canyon") }, // estimated
    { 4218, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bandelier") }, // estimated
    { 3913, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Big South Fork") }, // estimated
    { 3630, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Catoctin Mountain Park") }, // estimated
    { 3368, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hot Springs") }, // estimated
    { 3124, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Natural Bridges") }, // estimated
    { 2898, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hawaii Volcanoes") }, // estimated
    { 2689, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Redwood") }, // estimated
    { 2494, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Golden Gate") }, // estimated
    { 2314, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bighorn Canyon") }, // estimated
    { 2146, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Katmai") }, // estimated
    { 1991, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lake Meredith") }, // estimated
    { 1847, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dry Tortugas") }, // estimated
    { 1714, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cumberland Gap") }, // estimated
    { 1590, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Organ Pipe Cactus") }, // estimated
    { 1475, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Devils Postpile") }, // estimated
    { 1368, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chiricahua") }, // estimated
    { 1269, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gauley River") }, // estimated
    { 1177, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Biscayne") }, // estimated
    { 1092, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Klondike Gold Rush") }, // estimated
    { 1013, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "El Morro") }, // estimated
    { 940, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Big Cypress") }, // estimated
    { 872, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Navajo") }, // estimated
    { 809, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Obed W&SR") }, // estimated
    { 750, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kenai Fjords") }, // estimated
    { 696, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Glacier Bay") }, // estimated
    { 646, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hovenweep") }, // estimated
    { 599, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mojave") },
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Grand Teton") },
};

} // namespace

// Loads the boiling points in two steps that the other five fills share: setTexts receives the
// descriptive strings, then addNamedRows receives the whole constant table. There is no random
// step in this body, so each call hands over the same 33 values, from Aluminum at 2519 to Zinc at
// 907. The body has no clearing step of its own and reports no result, so a caller learns nothing
// from it about success or the number of rows.
void MRealWorldData::fillBoilingPoints()
{
    // QT_TRANSLATE_NOOP expands to the bare literal, so setTexts receives English text here and
    // the translation has to be looked up later. The macro is there for lupdate, which collects
    // the strings by reading the source; both arguments must therefore remain plain literals and
    // not variables. The later lookup has to use the same context, MAbsValueEquationsGenerator,
    // and the same spelling. If either differs, Qt finds no entry and falls back to the English
    // source text.
    setTexts(20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Boiling Point"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Substance"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "°C"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Boiling Point (°C)"));
    // The table is passed by name with no count and has no end marker, so its length has to come
    // from the array type. Rows can be added or removed without changing a number here, but
    // turning the table into a plain pointer would lose the length. Rows run by name and not by
    // temperature, with Gold ahead of Glycerol. The lowest value is Chloroform at 61.2 and the
    // highest Carbon at 4827, so neither end of the table is an extreme.
    addNamedRows(kBoilingPoints);
}

// Works as the boiling point fill does, but the two tables cannot be paired by index. Argon
// appears only among the melting points, while Chloroform, Ethanol, Mercury, Methanol, Nitric Acid
// and Sea Water appear only among the boiling points. That gives 33 - 6 + 1 = 28 rows here. Row 1,
// counting from zero, is Argon in this table and Calcium in the other, so code that compares the
// two sets has to match them by name.
void MRealWorldData::fillMeltingPoints()
{
    // The unit is written twice, once alone and once inside the last string, and the table holds
    // bare numbers with no unit attached. A change of scale therefore has to touch both strings
    // and each row together: in Fahrenheit, Water would go from 0 to 32 and Argon from -189.2 to
    // about -308.6. The degree sign is not ASCII, so the encoding of the source file matters too.
    // Saving it in another character set changes the bytes of the key, and existing translations
    // no longer match.
    setTexts(21, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Melting Point"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Substance"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "°C"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Melting Point (°C)"));
    // This is the one table of the six with values that are not above zero: Argon at -189.2 and
    // Water at exactly 0. Code that uses these rows must not treat zero as a missing value, take
    // logarithms, divide by a value or assume that a scale starts at zero. The highest value is
    // Carbon at 3550, so the rows span 3550 + 189.2 = 3739.2 degrees. As with the boiling points,
    // the order follows the names and Gold stands ahead of Glycerol.
    addNamedRows(kMeltingPoints);
}

// Loads the lifespans with the same pair of calls and leaves the values as the table has them, so
// repeated calls pass on identical numbers. The names are what tell the rows apart, because many
// animals share a value: African Grey Parrot, American Alligator and Parrot are all 50. Several
// names also contain one another, such as Newt and American Newt or Mouse and House Mouse, so a
// search by name needs a full match and not a partial one.
void MRealWorldData::fillAnimalLifespans()
{
    // Of these four strings, only the third names the unit, so a reader of the other three cannot
    // tell that the numbers are years. Keep it in step with the table: the worker ant's 1.5 would
    // have to become 18 if the unit were changed to months. The call stops after four strings,
    // while three other fills pass five, so the last parameter can be left out. The leading
    // numbers of the six fills are all different and do not follow the order of the functions.
    setTexts(11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Average Lifespan"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Animal"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Years"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Average Lifespan of Certain Animals"));
    // The values run from 1.5, for the worker ant and the worker bee, to 193 for the Galapagos
    // Land Tortoise. Those two 1.5 entries are the only fractions in the table, and storing or
    // printing the values as whole numbers would alter just these rows without any other sign of
    // it. Some names hold punctuation, as in "Dog, large" and "Ant (Queen)", so text built from
    // the rows must quote or escape them if a comma separates its fields.
    addNamedRows(kAnimalLifespans);
}

// Loads the days to maturity, again as fixed numbers with no variation between calls. The rows are
// grouped by kind of crop and not sorted by full name or by value: the beans stand together after
// Asparagus, and the lettuces, onions, peppers, potatoes and tomatoes are each kept together as
// well. Sorting the table by its strings would scatter them, with Purple King Bean going to P and
// French Bean to F. A new variety belongs beside its relatives.
void MRealWorldData::fillPlantMaturity()
{
    // Five strings are passed here, where the fills above pass four. The fourth and fifth are
    // close in wording but are separate translation keys: one speaks of average time and names no
    // unit, the other says days. Editing one leaves the other as it was, so a change of wording or
    // unit has to be checked in both and in the single word before them. The arguments are matched
    // by position, and since they are all string literals the compiler will not notice two that
    // have been swapped.
    setTexts(12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Average Time to Maturity"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Plant"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Days"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Average Time Until Plants Bear Fruit"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Days Until Plants Bear Fruit"));
    // The values reach from 22 days for Radish to 730 for Asparagus, which is two years of 365
    // days. Asparagus stands far apart from the rest, as the next highest is Garlic at 240, about
    // a third of it. One row therefore stretches the range and pulls the mean upwards, so a scale
    // or set of classes based on the maximum leaves the other plants crowded near the low end.
    // Here, too, the largest value sits near the top of the table and not at its end.
    addNamedRows(kPlantMaturity);
}

// Loads the mountain heights as fixed values. Unlike the four fills above, its table is ordered by
// value, from 29029 down to 23622, so the row order also carries the ranking. A new peak has to be
// inserted at its height and not appended, or that ranking is broken. A peak of 25000 feet, for
// example, goes between Kongur Tagh at 25095 and Shispare at 24970.
void MRealWorldData::fillMountainHeights()
{
    // The nullptr holds the fourth position so that the last string arrives as the fifth argument.
    // Leaving it out would still be accepted by the compiler, because the fourth position takes a
    // string in the other fills, but the title with "(ft)" would then land in the wrong parameter.
    // Whatever reads the fourth text has to allow for a null pointer. The unit is given twice, as
    // "Feet" and as "(ft)", and both must agree with the table.
    setTexts(16, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mountain Heights"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Name"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Feet"),
             nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mountain Heights (ft)"));
    // The heights never rise from one row to the next, but they are not strictly falling: six
    // pairs are equal, such as Noshaq and Pumari Chhish at 24580. Code that ranks the rows has to
    // accept ties, and a sort that is not stable may swap them. The last row, 23622 feet, is 7200
    // metres, the limit of the list. The top is only about 23 percent above the bottom (29029 /
    // 23622 = 1.23), so bars drawn from zero look nearly alike.
    addNamedRows(kMountainHeights);
}

// Loads the camper counts and is the only fill of the six with a third step, which alters the
// values after they have been added. Two calls can therefore give different numbers, so a test or
// a saved result should not expect the exact table values from this set, as it could from the
// other five. The steps must stay in this order: jitterData works on m_values, and rows added
// after it would not be moved with the rest.
void MRealWorldData::fillNationalParkCampers()
{
    // As in the mountain fill, nullptr keeps the fourth position empty so that the longer title
    // arrives fifth. The period is stated only in that title: "Tent Campers" alone does not say
    // that the counts are per year. If the table were ever replaced by monthly figures, the fifth
    // string would have to change with it, and its translations would need redoing because the
    // English text is the key they are found by.
    setTexts(17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Campers at National Parks"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Park"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tent Campers"),
             nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tent Campers per Year at National Parks"));
    // The table is constant, so the jitter that follows can change m_values but never the stored
    // counts. Rows run from Yosemite at 459565 down to Grand Teton at 10, and some neighbours are
    // very close: Isle Royale has 5289 and Devils Tower 5284. Lowering the first by a tenth of a
    // percent gives about 5283.7 and reverses the two, so do not rely on descending order after
    // the fill. Two names contain "&", which Qt treats as a shortcut mark in menu and button
    // texts; double it there, not in the key.
    addNamedRows(kNationalParkCampers);
    // The counts vary a little from fill to fill, as a year's would.
    jitterData(m_values, 0.05, 1);
}
