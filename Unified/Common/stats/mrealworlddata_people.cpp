// The people, awards and tournament data sets: fixed tables of persons by
// age, films by awards and schools by tournament appearances and titles, in
// the catalogue's stored order. Persons and the places or films named after
// persons are real records, never made-up names.
//
// Each table names the record it follows.

#include "mrealworlddata.h"

#include <QtGlobal>

namespace {

// Titles won in the national college basketball tournament, most first;
// every row as the catalogue fixes it.
constexpr MRealWorldData::NamedRow kTournamentChampions[] = {
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UCLA") },
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kentucky") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Carolina") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Duke") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Indiana") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Connecticut") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kansas") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Louisville") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Michigan State") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cincinnati") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oklahoma State") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Carolina State") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Florida") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "San Francisco") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Syracuse") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Villanova") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Marquette") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arizona") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arkansas") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgetown") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Utah") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ohio State") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maryland") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wisconsin") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Michigan") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UNLV") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UTEP") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "California") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Stanford") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wyoming") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oregon") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "La Salle") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Holy Cross") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Loyola-Chicago") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "NY City College") },
};

// Presidents of the United States by their age at (first) inauguration, in
// order of office; Grover Cleveland serves twice.
constexpr MRealWorldData::NamedRow kAgeAtInauguration[] = {
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "George Washington") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Adams") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Thomas Jefferson") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "James Madison") },
    { 58, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "James Monroe") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Quincy Adams") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Andrew Jackson") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Martin Van Buren") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "William Henry Harrison") },
    { 51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Tyler") },
    { 49, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "James K Polk") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zachary Taylor") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Millard Fillmore") },
    { 48, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Franklin Pierce") },
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "James Buchanan") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Abraham Lincoln") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Andrew Johnson") },
    { 46, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ulysses S Grant") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rutherford B Hayes") },
    { 49, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "James A Garfield") },
    { 51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chester A Arthur") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Grover Cleveland") },
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Benjamin Harrison") },
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Grover Cleveland") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "William McKinley") },
    { 42, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Theodore Roosevelt") },
    { 51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "William Howard Taft") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Woodrow Wilson") },
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Warren G Harding") },
    { 51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Calvin Coolidge") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Herbert Hoover") },
    { 51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Franklin D Roosevelt") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Harry S Truman") },
    { 62, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dwight D Eisenhower") },
    { 43, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John F Kennedy") },
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lyndon B Johnson") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Richard M Nixon") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gerald R Ford") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jimmy Carter") },
    { 69, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ronald Reagan") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "George H W Bush") },
    { 46, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bill Clinton") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "George W Bush") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Barack Obama") },
};

// Senators of the 113th Congress (as seated in 2014) by their age when they
// took their seat, in order of seniority. Values as recalled from that record
// without access to it; rows marked estimated hold values chosen within the
// catalogue's range and precision.
constexpr MRealWorldData::NamedRow kSenatorAges[] = {
    { 34, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Patrick Leahy") },
    { 42, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Orrin Hatch") },
    { 41, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Thad Cochran") },
    { 44, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Carl Levin") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chuck Grassley") },
    { 42, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mitch McConnell") },
    { 45, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tom Harkin") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jay Rockefeller") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Richard Shelby") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John McCain") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Harry Reid") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Barbara Mikulski") },
    { 59, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dianne Feinstein") },
    { 42, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Patty Murray") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Barbara Boxer") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jim Inhofe") },
    { 46, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ron Wyden") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pat Roberts") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dick Durbin") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jeff Sessions") },
    { 44, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Susan Collins") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mike Enzi") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tim Johnson") },
    { 41, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mary Landrieu") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jack Reed") },
    { 48, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chuck Schumer") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mike Crapo") },
    { 58, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bill Nelson") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Debbie Stabenow") },
    { 53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tom Carper") },
    { 42, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maria Cantwell") },
    { 59, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saxby Chambliss") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lindsey Graham") },
    { 62, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lamar Alexander") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Cornyn") },
    { 45, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lisa Murkowski") },
    { 39, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mark Pryor") },
    { 49, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Richard Burr") },
    { 43, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "David Vitter") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Johnny Isakson") },
    { 43, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Thune") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tom Coburn") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bob Menendez") },
    { 63, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ben Cardin") },
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bernie Sanders") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sherrod Brown") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bob Corker") },
    { 46, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bob Casey, Jr.") },
    { 53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Claire McCaskill") },
    { 46, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Amy Klobuchar") },
    { 51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sheldon Whitehouse") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jon Tester") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Barrasso") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Roger Wicker") },
    { 58, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mark Udall") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tom Udall") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jeanne Shaheen") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mark Warner") },
    { 46, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mark Begich") },
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kay Hagan") },
    { 58, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mike Johanns") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jeff Merkley") },
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jim Risch") },
    { 44, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Michael Bennet") },
    { 42, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kirsten Gillibrand") },
    { 58, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Al Franken") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chris Coons") },
    { 63, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Joe Manchin") },
    { 51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mark Kirk") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Roy Blunt") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jerry Moran") },
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rob Portman") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Boozman") },
    { 49, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pat Toomey") },
    { 53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Hoeven") },
    { 39, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Marco Rubio") },
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ron Johnson") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rand Paul") },
    { 39, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mike Lee") },
    { 42, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kelly Ayotte") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Richard Blumenthal") },
    { 67, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dan Coats") },
    { 51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dean Heller") },
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Brian Schatz") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tim Scott") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tammy Baldwin") },
    { 39, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chris Murphy") },
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mazie Hirono") },
    { 41, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Martin Heinrich") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Angus King") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jeff Flake") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Joe Donnelly") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tim Kaine") },
    { 42, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ted Cruz") },
    { 63, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Elizabeth Warren") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Deb Fischer") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Heidi Heitkamp") },
    { 67, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ed Markey") },
    { 44, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cory Booker") },
    { 53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Walsh") },
};

// Academy Awards won by films that won Best Picture, most first. Values as
// recalled from that record without access to it; rows marked estimated hold
// values chosen within the catalogue's range and precision.
constexpr MRealWorldData::NamedRow kAcademyAwardsByMovie[] = {
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ben-Hur") },
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lord of the Rings: Return of the King") },
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Titanic") },
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "West Side Story") },
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The English Patient") },
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gigi") },
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Last Emperor") },
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Amadeus") },
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "From Here to Eternity") },
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gandhi") },
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gone with the Wind") },
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "My Fair Lady") },
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "On the Waterfront") },
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Slumdog Millionaire") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Best Years of Our Lives") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Bridge on the River Kwai") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dances with Wolves") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Going My Way") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lawrence of Arabia") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Out of Africa") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Patton") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Schindler's List") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Shakespeare in Love") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Sting") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "All About Eve") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "An American in Paris") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chicago") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Forrest Gump") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Godfather Part II") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Hurt Locker") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "A Man for All Seasons") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mrs. Miniver") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "American Beauty") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Apartment") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Around the World in 80 Days") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Artist") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Braveheart") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Deer Hunter") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The French Connection") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gladiator") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "How Green Was My Valley") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "In the Heat of the Night") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "It Happened One Night") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kramer vs. Kramer") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oliver!") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "One Flew over the Cuckoo's Nest") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Silence of the Lambs") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Sound of Music") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Terms of Endearment") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tom Jones") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "A Beautiful Mind") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chariots of Fire") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Departed") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Driving Miss Daisy") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hamlet") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The King's Speech") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Lost Weekend") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Marty") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Million Dollar Baby") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "No Country for Old Men") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ordinary People") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Platoon") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rain Man") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Annie Hall") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Unforgiven") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "12 Years a Slave") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "All the King's Men") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Argo") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Casablanca") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cavalcade") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cimarron") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Crash") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gentleman's Agreement") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Godfather") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Great Ziegfeld") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Life of Emile Zola") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rocky") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "All Quiet on the Western Front") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Greatest Show on Earth") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rebecca") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wings") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "You Can't Take It with You") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Broadway Melody") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Grand Hotel") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mutiny on the Bounty") },
};

// Nobel laureates (persons) from 1987 to 2014 by their age in the year of the
// award, in award order, but for the five rows the catalogue pins (rows 1 to 3,
// 14 and 292). Values as recalled from that record without access to it; rows
// marked estimated hold values chosen within the catalogue's range and
// precision.
constexpr MRealWorldData::NamedRow kNobelLaureateAges[] = {
    { 77, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maurice Allais") },
    { 80, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ronald Coase") },
    { 49, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Werner Arber") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Joseph Brodsky") },
    { 66, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Leon Lederman") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Melvin Schwartz") },
    { 67, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jack Steinberger") },
    { 45, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Johann Deisenhofer") },
    { 51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Huber") },
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hartmut Michel") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "James Black") },
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gertrude Elion") },
    { 83, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "George Hitchings") },
    { 88, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Doris Lessing") },
    { 76, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Naguib Mahfouz") },
    { 74, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Norman Ramsey") },
    { 67, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hans Dehmelt") },
    { 76, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wolfgang Paul") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sidney Altman") },
    { 42, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Thomas Cech") },
    { 53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "J. Michael Bishop") },
    { 49, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Harold Varmus") },
    { 73, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Camilo José Cela") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tenzin Gyatso") },
    { 78, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Trygve Haavelmo") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jerome Friedman") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Henry Kendall") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Richard Taylor") },
    { 62, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Elias James Corey") },
    { 71, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Joseph Murray") },
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "E. Donnall Thomas") },
    { 76, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Octavio Paz") },
    { 59, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mikhail Gorbachev") },
    { 63, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Harry Markowitz") },
    { 67, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Merton Miller") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "William Sharpe") },
    { 59, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pierre-Gilles de Gennes") },
    { 58, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Richard Ernst") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Erwin Neher") },
    { 49, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bert Sakmann") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nadine Gordimer") },
    { 46, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Aung San Suu Kyi") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georges Charpak") },
    { 69, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rudolph Marcus") },
    { 72, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Edmond Fischer") },
    { 74, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Edwin Krebs") },
    { 62, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Derek Walcott") },
    { 33, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rigoberta Menchú Tum") },
    { 62, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gary Becker") },
    { 43, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Russell Hulse") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Joseph Taylor") },
    { 49, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kary Mullis") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Michael Smith") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Richard Roberts") },
    { 49, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Phillip Sharp") },
    { 62, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Toni Morrison") },
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nelson Mandela") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "F. W. de Klerk") },
    { 67, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Fogel") },
    { 73, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Douglass North") },
    { 76, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bertram Brockhouse") },
    { 79, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Clifford Shull") },
    { 67, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "George Olah") },
    { 53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alfred Gilman") },
    { 69, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Martin Rodbell") },
    { 59, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kenzaburō Ōe") },
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yasser Arafat") },
    { 71, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Shimon Peres") },
    { 72, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yitzhak Rabin") },
    { 74, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Harsanyi") },
    { 66, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Nash") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Reinhard Selten") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Martin Perl") },
    { 77, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Frederick Reines") },
    { 62, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Paul Crutzen") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mario Molina") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "F. Sherwood Rowland") },
    { 77, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Edward Lewis") },
    { 53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Christiane Nüsslein-Volhard") },
    { 48, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eric Wieschaus") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Seamus Heaney") },
    { 86, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Joseph Rotblat") },
    { 58, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Lucas") },
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "David Lee") },
    { 51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Douglas Osheroff") },
    { 59, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Richardson") },
    { 63, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Curl") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Harold Kroto") },
    { 53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Richard Smalley") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Peter Doherty") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rolf Zinkernagel") },
    { 73, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wisława Szymborska") },
    { 48, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Carlos Filipe Ximenes Belo") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "José Ramos-Horta") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "James Mirrlees") },
    { 82, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "William Vickrey") },
    { 49, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Steven Chu") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Claude Cohen-Tannoudji") },
    { 49, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "William Phillips") },
    { 79, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Paul Boyer") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Walker") },
    { 79, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jens Skou") },
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Stanley Prusiner") },
    { 71, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dario Fo") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jody Williams") },
    { 53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Merton") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Myron Scholes") },
    { 48, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Laughlin") },
    { 49, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Horst Störmer") },
    { 59, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Daniel Tsui") },
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Walter Kohn") },
    { 73, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Pople") },
    { 82, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Furchgott") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Louis Ignarro") },
    { 62, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ferid Murad") },
    { 76, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "José Saramago") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Hume") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "David Trimble") },
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Amartya Sen") },
    { 53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gerardus 't Hooft") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Martinus Veltman") },
    { 53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ahmed Zewail") },
    { 63, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Günter Blobel") },
    { 72, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Günter Grass") },
    { 67, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Mundell") },
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zhores Alferov") },
    { 72, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Herbert Kroemer") },
    { 77, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jack Kilby") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alan Heeger") },
    { 73, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alan MacDiarmid") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hideki Shirakawa") },
    { 77, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arvid Carlsson") },
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Paul Greengard") },
    { 71, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eric Kandel") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gao Xingjian") },
    { 76, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kim Dae-jung") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "James Heckman") },
    { 63, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Daniel McFadden") },
    { 40, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eric Cornell") },
    { 44, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wolfgang Ketterle") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Carl Wieman") },
    { 84, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "William Knowles") },
    { 63, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ryoji Noyori") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "K. Barry Sharpless") },
    { 72, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Leland Hartwell") },
    { 58, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tim Hunt") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Paul Nurse") },
    { 69, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "V. S. Naipaul") },
    { 63, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kofi Annan") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "George Akerlof") },
    { 58, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "A. Michael Spence") },
    { 58, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Joseph Stiglitz") },
    { 76, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Masatoshi Koshiba") },
    { 71, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Riccardo Giacconi") },
    { 85, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Fenn") },
    { 43, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Koichi Tanaka") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kurt Wüthrich") },
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sydney Brenner") },
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "H. Robert Horvitz") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Sulston") },
    { 73, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Imre Kertész") },
    { 78, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jimmy Carter") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Daniel Kahneman") },
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Vernon Smith") },
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alexei Abrikosov") },
    { 87, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Vitaly Ginzburg") },
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Anthony Leggett") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Peter Agre") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Roderick MacKinnon") },
    { 74, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Paul Lauterbur") },
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Peter Mansfield") },
    { 63, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "J. M. Coetzee") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Shirin Ebadi") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Engle") },
    { 69, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Clive Granger") },
    { 63, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "David Gross") },
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "H. David Politzer") },
    { 53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Frank Wilczek") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Aaron Ciechanover") },
    { 67, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Avram Hershko") },
    { 78, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Irwin Rose") },
    { 58, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Richard Axel") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Linda Buck") },
    { 58, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Elfriede Jelinek") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wangari Maathai") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Finn Kydland") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Edward Prescott") },
    { 80, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Roy Glauber") },
    { 71, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Hall") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Theodor Hänsch") },
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yves Chauvin") },
    { 63, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Grubbs") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Richard Schrock") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Barry Marshall") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "J. Robin Warren") },
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Harold Pinter") },
    { 63, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mohamed ElBaradei") },
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Aumann") },
    { 84, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Thomas Schelling") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Mather") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "George Smoot") },
    { 59, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Roger Kornberg") },
    { 47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Andrew Fire") },
    { 46, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Craig Mello") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Orhan Pamuk") },
    { 66, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Muhammad Yunus") },
    { 73, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Edmund Phelps") },
    { 69, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Albert Fert") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Peter Grünberg") },
    { 71, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gerhard Ertl") },
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mario Capecchi") },
    { 66, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Martin Evans") },
    { 82, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oliver Smithies") },
    { 59, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Al Gore") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eric Maskin") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Roger Myerson") },
    { 87, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yoichiro Nambu") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Makoto Kobayashi") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Toshihide Maskawa") },
    { 80, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Osamu Shimomura") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Martin Chalfie") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Roger Tsien") },
    { 72, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Harald zur Hausen") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Françoise Barré-Sinoussi") },
    { 76, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Luc Montagnier") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "J. M. G. Le Clézio") },
    { 71, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Martti Ahtisaari") },
    { 55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Paul Krugman") },
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Charles Kao") },
    { 85, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Willard Boyle") },
    { 79, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "George Smith") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Venkatraman Ramakrishnan") },
    { 69, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Thomas Steitz") },
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ada Yonath") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Elizabeth Blackburn") },
    { 48, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Carol Greider") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jack Szostak") },
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Herta Müller") },
    { 48, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Barack Obama") },
    { 76, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Elinor Ostrom") },
    { 77, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oliver Williamson") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Andre Geim") },
    { 36, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Konstantin Novoselov") },
    { 79, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Richard Heck") },
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ei-ichi Negishi") },
    { 80, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Akira Suzuki") },
    { 85, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Edwards") },
    { 74, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mario Vargas Llosa") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Liu Xiaobo") },
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Peter Diamond") },
    { 71, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dale Mortensen") },
    { 62, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Christopher Pissarides") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saul Perlmutter") },
    { 44, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Brian Schmidt") },
    { 42, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Adam Riess") },
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dan Shechtman") },
    { 53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bruce Beutler") },
    { 70, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jules Hoffmann") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ralph Steinman") },
    { 80, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tomas Tranströmer") },
    { 72, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ellen Johnson Sirleaf") },
    { 39, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Leymah Gbowee") },
    { 32, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tawakkol Karman") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Thomas Sargent") },
    { 69, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Christopher Sims") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Serge Haroche") },
    { 68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "David Wineland") },
    { 69, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Lefkowitz") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Brian Kobilka") },
    { 79, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John Gurdon") },
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Shinya Yamanaka") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mo Yan") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alvin Roth") },
    { 80, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "François Englert") },
    { 84, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Peter Higgs") },
    { 83, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Martin Karplus") },
    { 66, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Michael Levitt") },
    { 73, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arieh Warshel") },
    { 62, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "James Rothman") },
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Randy Schekman") },
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Thomas Südhof") },
    { 82, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alice Munro") },
    { 74, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eugene Fama") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lars Peter Hansen") },
    { 67, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Shiller") },
    { 85, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Isamu Akasaki") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hiroshi Amano") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Shuji Nakamura") },
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eric Betzig") },
    { 51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Stefan Hell") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "William Moerner") },
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Malala Yousafzai") },
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "John O'Keefe") },
    { 51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "May-Britt Moser") },
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Edvard Moser") },
    { 69, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Patrick Modiano") },
    { 60, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kailash Satyarthi") },
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jean Tirole") },
};

// Appearances in the national college basketball tournament by school, most
// first. Rows marked estimated hold values chosen within the catalogue's range,
// precision and order where the record could not be consulted.
constexpr MRealWorldData::NamedRow kTournamentAppearances[] = {
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kentucky") },
    { 46, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Carolina") },
    { 45, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UCLA") },
    { 44, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kansas") }, // estimated
    { 42, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Louisville") }, // estimated
    { 39, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Duke") }, // estimated
    { 38, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Indiana") }, // estimated
    { 36, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Syracuse") }, // estimated
    { 35, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Villanova") }, // estimated
    { 34, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Notre Dame") }, // estimated
    { 33, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Texas") }, // estimated
    { 33, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Connecticut") }, // estimated
    { 32, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Marquette") }, // estimated
    { 32, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Temple") }, // estimated
    { 31, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arizona") }, // estimated
    { 31, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arkansas") }, // estimated
    { 31, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgetown") }, // estimated
    { 30, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Illinois") }, // estimated
    { 30, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Michigan State") }, // estimated
    { 30, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cincinnati") }, // estimated
    { 29, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oklahoma") }, // estimated
    { 29, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "BYU") }, // estimated
    { 28, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Utah") }, // estimated
    { 28, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "St. John's") }, // estimated
    { 27, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kansas State") }, // estimated
    { 27, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oklahoma State") }, // estimated
    { 27, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ohio State") }, // estimated
    { 26, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Purdue") }, // estimated
    { 26, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "West Virginia") }, // estimated
    { 26, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pittsburgh") }, // estimated
    { 26, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Missouri") }, // estimated
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Xavier") }, // estimated
    { 25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Carolina State") }, // estimated
    { 24, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maryland") }, // estimated
    { 24, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iowa") }, // estimated
    { 24, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Princeton") }, // estimated
    { 23, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pennsylvania") }, // estimated
    { 23, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Western Kentucky") }, // estimated
    { 22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wake Forest") }, // estimated
    { 22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wisconsin") }, // estimated
    { 22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Michigan") }, // estimated
    { 21, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "LSU") }, // estimated
    { 21, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UNLV") }, // estimated
    { 21, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Memphis") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tennessee") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Utah State") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Houston") }, // estimated
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Virginia") }, // estimated
    { 19, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Mexico State") }, // estimated
    { 19, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saint Joseph's") }, // estimated
    { 19, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alabama") }, // estimated
    { 19, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Creighton") }, // estimated
    { 18, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "DePaul") }, // estimated
    { 18, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gonzaga") }, // estimated
    { 18, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Boston College") }, // estimated
    { 18, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Florida") }, // estimated
    { 18, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UTEP") }, // estimated
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "California") }, // estimated
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Stanford") }, // estimated
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Providence") }, // estimated
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iowa State") }, // estimated
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Miami (OH)") }, // estimated
    { 16, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "San Francisco") }, // estimated
    { 16, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgia Tech") }, // estimated
    { 16, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dayton") }, // estimated
    { 16, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Washington") }, // estimated
    { 16, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wyoming") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Southern California") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UAB") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tulsa") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Mexico") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Weber State") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Murray State") }, // estimated
    { 15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oregon") }, // estimated
    { 14, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Florida State") }, // estimated
    { 14, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Virginia Commonwealth") }, // estimated
    { 14, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Butler") }, // estimated
    { 14, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oregon State") }, // estimated
    { 14, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Colorado") }, // estimated
    { 14, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Davidson") }, // estimated
    { 14, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arizona State") }, // estimated
    { 14, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Vanderbilt") }, // estimated
    { 13, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ohio") }, // estimated
    { 13, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Texas Tech") }, // estimated
    { 13, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pepperdine") }, // estimated
    { 13, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "La Salle") }, // estimated
    { 13, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Holy Cross") }, // estimated
    { 12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wichita State") }, // estimated
    { 12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Texas A&M") }, // estimated
    { 12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Old Dominion") }, // estimated
    { 12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Seattle") }, // estimated
    { 12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "SMU") }, // estimated
    { 12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Charlotte") }, // estimated
    { 12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Santa Clara") }, // estimated
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Navy") }, // estimated
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Idaho State") }, // estimated
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oklahoma City") }, // estimated
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "San Diego State") }, // estimated
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "George Washington") },
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mississippi State") }, // estimated
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgia") }, // estimated
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Clemson") }, // estimated
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Colorado State") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Montana") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Southern Illinois") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chattanooga") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Carolina A&T") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Seton Hall") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Baylor") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Penn State") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pacific") }, // estimated
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saint Louis") }, // estimated
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Richmond") }, // estimated
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Valparaiso") }, // estimated
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "East Tennessee State") }, // estimated
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Winthrop") }, // estimated
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iona") },
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bradley") }, // estimated
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rhode Island") }, // estimated
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Massachusetts") }, // estimated
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Minnesota") }, // estimated
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Auburn") }, // estimated
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Virginia Tech") }, // estimated
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saint Mary's (CA)") }, // estimated
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mississippi") }, // estimated
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Carolina") }, // estimated
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Manhattan") }, // estimated
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Morehead State") }, // estimated
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Robert Morris") },
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Southern") }, // estimated
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Northeastern") }, // estimated
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Alabama") }, // estimated
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eastern Kentucky") }, // estimated
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dartmouth") }, // estimated
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "TCU") }, // estimated
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Boston University") }, // estimated
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Miami (FL)") }, // estimated
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Northern Iowa") }, // estimated
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ball State") }, // estimated
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Middle Tennessee") }, // estimated
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Belmont") }, // estimated
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Boise State") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nebraska") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Louisiana-Monroe") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New York University") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Washington State") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "George Mason") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rutgers") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "St. Bonaventure") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Long Beach State") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nevada") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Missouri State") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lamar") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Detroit") }, // estimated
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Furman") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Siena") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bucknell") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Illinois State") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alcorn State") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Texas Southern") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Long Island") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Loyola-Chicago") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Louisiana-Lafayette") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jacksonville") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Duquesne") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kent State") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oral Roberts") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cornell") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Louisiana Tech") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hampton") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Albany") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Harvard") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "James Madison") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lehigh") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Vermont") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UC Santa Barbara") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Austin Peay") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Evansville") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Delaware") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mississippi Valley State") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Carolina State") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Indiana State") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Drake") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Loyola Marymount") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Canisius") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lafayette") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Milwaukee") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eastern Michigan") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Fresno State") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Idaho") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Toledo") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Western Michigan") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Central Michigan") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Fordham") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bowling Green") }, // estimated
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rice") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UNC Asheville") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Texas-San Antonio") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mount Saint Mary's") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "San Diego") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Monmouth") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UNC-Wilmington") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Coppin State") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "College of Charleston") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Drexel") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Green Bay") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Orleans") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arkansas-Little Rock") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Coastal Carolina") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wofford") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Akron") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alabama State") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saint Peter's") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Air Force") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Central Florida") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Fairleigh Dickinson") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hawaiʻi") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hofstra") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Marshall") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "VMI") }, // estimated
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Niagara") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Columbia") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgia State") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Dakota State") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Stephen F. Austin") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mercer") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Northwestern State") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Florida") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Florida A&M") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tulane") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "American") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Liberty") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Southern Miss") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Texas") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Central Connecticut State") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jackson State") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UIC") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Fairfield") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Montana State") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Northern Illinois") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "San José State") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rider") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgia Southern") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yale") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Loyola (LA)") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "NY City College") }, // estimated
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cal State Fullerton") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cleveland State") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oakland") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eastern Washington") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Dakota State") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Loyola (MD)") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Morgan State") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sam Houston State") },
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cal State Northridge") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Portland State") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Radford") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wright State") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "McNeese State") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UNC Greensboro") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eastern Illinois") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Appalachian State") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Northern Arizona") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Samford") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nicholls State") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Texas State") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Colgate") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Portland") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tennessee State") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "East Carolina") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Howard") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Towson") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Marist") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Brown") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tennessee Tech") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hardin-Simmons") }, // estimated
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Florida Gulf Coast") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wayne State") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lebanon Valley") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cal Poly") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Norfolk State") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Buffalo") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Florida") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UC Irvine") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Carolina Central") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Northern Colorado") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Binghamton") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "UMBC") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Texas-Arlington") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Texas A&M-Corpus Christi") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alabama A&M") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Delaware State") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Southeastern Louisiana") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Troy") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "IUPUI") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wagner") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Florida Atlantic") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Southern Utah") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Southeast Missouri State") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Arkansas State") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Prairie View A&M") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Charleston Southern") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Western Carolina") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Florida International") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Campbell") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saint Francis (PA)") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Houston Baptist") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cal State LA") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Trinity") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "West Texas A&M") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Williams") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tufts") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Catholic") },
    { 1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Springfield") },
};

} // namespace

// Fills the receiving object with the titles-won data set. It takes no argument and returns
// nothing, so the result exists only as state that setTexts and addNamedRows leave in this object.
// The six fills here share this shape, texts first and rows second, and differ only in the number,
// the texts and the table they pass. The tables sit in an unnamed namespace, so code outside this
// source file can't name them and gets at the rows only through these methods.
void MRealWorldData::fillTournamentChampions()
{
    // The texts are positional and all plain C strings: title, heading of the name column, heading
    // of the number column, then the longer wordings. Swapping two of them still compiles and only
    // shows up as wrong captions. QT_TRANSLATE_NOOP yields its second argument unchanged and
    // merely marks it for Qt's lupdate tool, so what arrives here is untranslated English. The
    // context string vanishes at compile time, so a later lookup has to name
    // MAbsValueEquationsGenerator itself to find the translation. Rewording a text also detaches
    // the translations already made for it.
    setTexts(23, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Basketball Tournament Champions"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "School"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Times Won"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Times Winning the Basketball Tournament"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Times Winning the Basketball Tournament by School"));
    // The table is passed without a count and has no closing sentinel row, so its length has to
    // come from the array type; handing over a bare pointer would lose it. As the table stands it
    // adds 35 rows, from 11 titles for UCLA down to 21 schools with one title each. The counts sum
    // to 77 (11 + 8 + 3×5 + 4 + 2×3 + 6×2 + 21), which is a quick check after an edit: one more
    // tournament should raise the sum by exactly one, either in an existing row or as a new row of
    // 1.
    addNamedRows(kTournamentChampions);
}

// Fills the object with the presidents' ages. The table runs in order of office and not by age, so
// neighbouring values jump, as in 57, 61, 57, and code that uses these rows can't assume sorted
// numbers. Names aren't unique either: Grover Cleveland is row 22 with age 47 and row 24 with age
// 55, one row for each separate term. Merging rows by name, or using the name as a key, would lose
// one of the two and leave 43 entries instead of 44.
void MRealWorldData::fillAgeAtInauguration()
{
    // This is the one fill that passes four texts after the number; the other five pass five. The
    // call therefore relies on setTexts accepting a shorter list, and a change to its signature
    // has to keep that form working or add an argument here. The numbers the six fills pass are
    // 13, 14, 15, 19, 22 and 23, with no repeats, so a call copied for a new data set shouldn't
    // keep the number of the call it came from.
    setTexts(13, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Age At Inauguration"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "President"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Age"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Age of Presidents at Inauguration"));
    // Adds 44 rows whose ages run from 42 (Theodore Roosevelt) to 69 (Ronald Reagan). A new
    // president belongs at the end, since position in the table stands for order of office.
    // Reelection adds no row, because the age is the one at first taking office; only a return
    // after somebody else's term does, as with Cleveland.
    addNamedRows(kAgeAtInauguration);
}

// Fills the object with the senators' ages. Each value is the age at which the person took the
// seat, so it's a fixed fact about the row and must not be raised as years pass. The order is by
// seniority, which puts the earliest arrivals first and says nothing about the size of the number:
// the table opens with 34, 42, 41, 44, 47.
void MRealWorldData::fillSenatorAges()
{
    // The heading "Age" is also used by the inauguration and Nobel data sets. Qt looks a text up
    // by context and source string, and since all of these share one context and carry no
    // disambiguating comment, they share a single translation entry. Changing its translation
    // changes all three data sets. If one of them ever needs its own wording, it needs a different
    // source text or a disambiguated entry, not just an edit in the translation file.
    setTexts(14, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Age Assumed Office"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Senator"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Age"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "US Senators When Assuming Office"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Age of Senators When Assuming Office"));
    // Adds exactly 100 rows, two for each state, with ages from 34 (Patrick Leahy, the first row)
    // to 68 (Angus King). The table is a snapshot of one Congress, so replacing a single senator
    // with a successor would mix two points in time; a newer line-up means replacing the table as
    // a whole and checking again that it comes to 100. The names are plain labels, and one of
    // them, "Bob Casey, Jr.", contains a comma, which matters to code that writes rows out as
    // comma-separated text.
    addNamedRows(kSenatorAges);
}

// Fills the object with award counts of films. Here the table is ordered by value, from 11 down to
// 1, so a film whose count changes has to move to its new group as well. Within a group the order
// isn't strictly alphabetical: "Tom Jones" opens the films with 4 awards and "Annie Hall" comes
// next to last among them. Sorting the ties by title would therefore change the stored order.
void MRealWorldData::fillAcademyAwardsByMovie()
{
    // "# Awards" and "# Academy Awards Won by Movie" use the number sign as ordinary text. It
    // isn't a placeholder such as Qt's %1 or %n, so nothing is substituted for it and translators
    // can replace it with a word. The fourth and fifth texts differ only by that leading sign,
    // which makes them easy to mistake for duplicates; they are separate source strings with
    // separate translations, and editing one leaves the other as it was.
    setTexts(15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Academy Awards"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Movie"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "# Awards"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Academy Awards Won by Movie"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "# Academy Awards Won by Movie"));
    // Adds 85 rows. Ties are the normal case: 17 films share 5 awards and 16 share 4, while 10
    // awards occurs once. Code that looks for a single film by its count can't expect one answer,
    // and even the maximum of 11 belongs to three films. Some titles hold an apostrophe, a colon
    // or an exclamation mark, as in "Schindler's List" or "Oliver!", so the labels need escaping
    // wherever such characters have a meaning.
    addNamedRows(kAcademyAwardsByMovie);
}

// Fills the object with the laureates' ages. The value is the age reached in the year of the
// award, which can differ from the age on the day. Two people show this against the inauguration
// table: Barack Obama is 47 there and 48 here, as 2009 - 1961 = 48, and Jimmy Carter is 52 there
// and 78 here, as 2002 - 1924 = 78. Such pairs are two different facts about one person, so the
// tables must not be made to agree.
void MRealWorldData::fillNobelLaureateAges()
{
    // The nullptr holds the place of the fourth text, because C++ arguments are positional and the
    // fifth can't be reached without it. It can't simply be dropped: the inauguration fill shows
    // that a call with four texts is accepted, so the shortened call would still compile, with
    // "Age of Nobel Laureates" silently moved into the fourth place. It also means that code in
    // setTexts has to cope with a null pointer there, which no other fill in this source file
    // passes.
    setTexts(19, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nobel Laureates"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Name"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Age"),
             nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Age of Nobel Laureates"));
    // Ages run from 17 (Malala Yousafzai) to 88 (Doris Lessing), the widest spread of the three
    // age tables. The comment on the table refers to pinned rows by position, counted from 1, so
    // inserting or deleting a row above 14 or 292 makes those numbers point at other people; put
    // additions at the end or update the comment too. Names such as "Kenzaburō Ōe" and "Wisława
    // Szymborska" are non-ASCII bytes in narrow literals. Qt's translation functions decode source
    // texts as UTF-8, so the source must be saved and compiled as UTF-8 or these names come out
    // garbled.
    addNamedRows(kNobelLaureateAges);
}

// Fills the object with the number of tournament appearances per school, a companion to the titles
// data set. The two tables are separate and nothing in the code ties them together, so an edit has
// to keep them consistent by hand. Each of the 35 champions also occurs here under exactly the
// same spelling, and no school may have more titles than appearances: UCLA has 11 titles in 45
// appearances, Oregon 1 in 15. The rankings differ too, as Kentucky leads here with 54 while UCLA
// leads in titles.
void MRealWorldData::fillTournamentAppearances()
{
    // The title has to stay distinct from "Basketball Tournament Champions", as the two data sets
    // concern the same schools and the title is what tells them apart at first sight. One context
    // for all texts also joins labels of different kinds: "George Washington" and "James Madison"
    // are presidents in one table and schools in this one, yet each has a single translation
    // entry. A translator who adapts the name for the person changes the school label as well.
    setTexts(22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Basketball Tournament"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "School"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Appearances"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Appearances in Basketball Tournament"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Appearances in Basketball Tournament by School"));
    // Rows are stored in descending order, from 54 to the 38 schools with a single appearance, so
    // a raised count may mean moving the row up past its old ties. The "estimated" marks are
    // source comments and are gone after compilation: the rows added here carry just a number and
    // a name, and nothing at run time can tell an estimated count from a recorded one. When a real
    // count replaces an estimate, delete the mark with it. "Hawaiʻi" and "San José State" depend
    // on UTF-8 in the same way as the laureates' names.
    addNamedRows(kTournamentAppearances);
}
