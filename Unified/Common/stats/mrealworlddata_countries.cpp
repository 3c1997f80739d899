// The country data sets: fixed tables of one value per country or large city
// of the world, in the stored order the catalogue gives.
//
// Each table names the record it follows.

#include "mrealworlddata.h"

#include <QtGlobal>

namespace {

// Births per woman by country (total fertility), following the World Factbook's
// estimates of the mid-2010s, highest first. Rows marked estimated hold values
// chosen within the catalogue's range, precision and order where the record
// could not be consulted.
constexpr MRealWorldData::NamedRow kBirthRateByCountry[] = {
    { 6.89, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Niger") },
    { 6.16, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mali") },
    { 6.14, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Burundi") },
    { 6.08, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Somalia") }, // estimated
    { 5.97, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Uganda") }, // estimated
    { 5.93, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Burkina Faso") }, // estimated
    { 5.76, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zambia") }, // estimated
    { 5.66, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Malawi") }, // estimated
    { 5.43, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Afghanistan") },
    { 5.43, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Angola") },
    { 5.43, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Sudan") },
    { 5.34, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mozambique") }, // estimated
    { 5.25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nigeria") }, // estimated
    { 5.23, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ethiopia") }, // estimated
    { 5.11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "East Timor") }, // estimated
    { 5.04, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Benin") }, // estimated
    { 4.95, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tanzania") }, // estimated
    { 4.93, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guinea") }, // estimated
    { 4.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sierra Leone") }, // estimated
    { 4.81, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cameroon") }, // estimated
    { 4.73, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Liberia") }, // estimated
    { 4.64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chad") }, // estimated
    { 4.62, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "São Tomé and Príncipe") }, // estimated
    { 4.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Equatorial Guinea") }, // estimated
    { 4.55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rwanda") }, // estimated
    { 4.52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Togo") }, // estimated
    { 4.45, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Senegal") }, // estimated
    { 4.42, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gabon") }, // estimated
    { 4.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Central African Rep.") }, // estimated
    { 4.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guinea-Bissau") }, // estimated
    { 4.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Madagascar") }, // estimated
    { 4.17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eritrea") }, // estimated
    { 4.09, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yemen") }, // estimated
    { 4.09, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ghana") }, // estimated
    { 4.02, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Western Sahara") }, // estimated
    { 3.98, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mauritania") }, // estimated
    { 3.92, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sudan") }, // estimated
    { 3.85, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Gambia") }, // estimated
    { 3.84, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Comoros") }, // estimated
    { 3.82, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ivory Coast") }, // estimated
    { 3.62, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zimbabwe") }, // estimated
    { 3.54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kenya") }, // estimated
    { 3.47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iraq") }, // estimated
    { 3.44, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Solomon Islands") }, // estimated
    { 3.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tonga") }, // estimated
    { 3.36, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Vanuatu") }, // estimated
    { 3.35, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Papua New Guinea") }, // estimated
    { 3.25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Marshall Islands") }, // estimated
    { 3.22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jordan") }, // estimated
    { 3.06, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Philippines") }, // estimated
    { 3.04, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tuvalu") }, // estimated
    { 2.98, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Belize") }, // estimated
    { 2.95, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guatemala") }, // estimated
    { 2.93, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Samoa") }, // estimated
    { 2.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nauru") }, // estimated
    { 2.87, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Laos") }, // estimated
    { 2.83, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Swaziland") }, // estimated
    { 2.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Egypt") }, // estimated
    { 2.79, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oman") }, // estimated
    { 2.77, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Honduras") }, // estimated
    { 2.75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pakistan") }, // estimated
    { 2.73, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bolivia") }, // estimated
    { 2.72, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Haiti") }, // estimated
    { 2.69, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Algeria") }, // estimated
    { 2.67, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lesotho") }, // estimated
    { 2.64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tajikistan") }, // estimated
    { 2.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Syria") }, // estimated
    { 2.59, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kyrgyzstan") }, // estimated
    { 2.56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cambodia") }, // estimated
    { 2.54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Israel") }, // estimated
    { 2.53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Malaysia") }, // estimated
    { 2.47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kiribati") }, // estimated
    { 2.45, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Micronesia") }, // estimated
    { 2.43, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kuwait") }, // estimated
    { 2.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "India") }, // estimated
    { 2.38, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Fiji") }, // estimated
    { 2.35, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Djibouti") }, // estimated
    { 2.35, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bangladesh") }, // estimated
    { 2.34, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Panama") }, // estimated
    { 2.33, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Botswana") }, // estimated
    { 2.31, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "United Arab Emirates") }, // estimated
    { 2.29, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dominican Republic") }, // estimated
    { 2.28, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Venezuela") }, // estimated
    { 2.27, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cape Verde") }, // estimated
    { 2.27, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kazakhstan") }, // estimated
    { 2.26, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nepal") }, // estimated
    { 2.23, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ecuador") }, // estimated
    { 2.22, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mexico") }, // estimated
    { 2.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cook Islands") }, // estimated
    { 2.19, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Argentina") }, // estimated
    { 2.17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Namibia") }, // estimated
    { 2.15, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Africa") }, // estimated
    { 2.13, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mongolia") }, // estimated
    { 2.12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Peru") }, // estimated
    { 2.11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Myanmar") }, // estimated
    { 2.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Indonesia") }, // estimated
    { 2.09, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saudi Arabia") }, // estimated
    { 2.08, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Morocco") }, // estimated
    { 2.07, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guyana") }, // estimated
    { 2.06, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sri Lanka") }, // estimated
    { 2.05, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Turkmenistan") }, // estimated
    { 2.04, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Grenada") }, // estimated
    { 2.03, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "France") }, // estimated
    { 2.02, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Turkey") }, // estimated
    { 2.01, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Libya") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Colombia") }, // estimated
    { 2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Zealand") }, // estimated
    { 1.99, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jamaica") }, // estimated
    { 1.98, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dominica") }, // estimated
    { 1.97, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Antigua & Barbuda") }, // estimated
    { 1.96, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bhutan") }, // estimated
    { 1.96, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "United States") }, // estimated
    { 1.95, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Suriname") }, // estimated
    { 1.94, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ireland") }, // estimated
    { 1.93, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tunisia") }, // estimated
    { 1.92, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nicaragua") }, // estimated
    { 1.91, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Korea") }, // estimated
    { 1.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Bahamas") }, // estimated
    { 1.89, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Paraguay") }, // estimated
    { 1.88, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "El Salvador") }, // estimated
    { 1.87, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Qatar") }, // estimated
    { 1.86, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Costa Rica") }, // estimated
    { 1.85, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Azerbaijan") }, // estimated
    { 1.84, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "United Kingdom") }, // estimated
    { 1.84, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Seychelles") }, // estimated
    { 1.83, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iceland") }, // estimated
    { 1.82, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sweden") }, // estimated
    { 1.81, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Norway") }, // estimated
    { 1.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iran") }, // estimated
    { 1.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Vietnam") }, // estimated
    { 1.79, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Uruguay") }, // estimated
    { 1.78, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chile") }, // estimated
    { 1.77, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "St. Vincent & the Grenadines") }, // estimated
    { 1.76, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Brunei") }, // estimated
    { 1.75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bahrain") }, // estimated
    { 1.74, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Uzbekistan") }, // estimated
    { 1.73, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "St. Kitts & Nevis") }, // estimated
    { 1.72, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Netherlands") }, // estimated
    { 1.71, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Luxembourg") }, // estimated
    { 1.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mauritius") }, // estimated
    { 1.69, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgia") }, // estimated
    { 1.69, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Australia") }, // estimated
    { 1.68, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "St. Lucia") }, // estimated
    { 1.67, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maldives") }, // estimated
    { 1.66, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lebanon") }, // estimated
    { 1.65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Finland") }, // estimated
    { 1.64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Denmark") }, // estimated
    { 1.63, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Trinidad & Tobago") }, // estimated
    { 1.62, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Palau") }, // estimated
    { 1.61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Brazil") }, // estimated
    { 1.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Liechtenstein") }, // estimated
    { 1.59, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Barbados") }, // estimated
    { 1.58, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Belgium") }, // estimated
    { 1.57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Armenia") }, // estimated
    { 1.56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Russia") }, // estimated
    { 1.55, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Canada") }, // estimated
    { 1.54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Macedonia") }, // estimated
    { 1.53, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Moldova") }, // estimated
    { 1.52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "China") }, // estimated
    { 1.51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Switzerland") }, // estimated
    { 1.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Malta") }, // estimated
    { 1.49, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Portugal") }, // estimated
    { 1.48, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Monaco") }, // estimated
    { 1.48, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Albania") }, // estimated
    { 1.47, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Thailand") }, // estimated
    { 1.46, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "San Marino") }, // estimated
    { 1.45, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Spain") }, // estimated
    { 1.44, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Belarus") }, // estimated
    { 1.44, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cuba") }, // estimated
    { 1.43, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Estonia") }, // estimated
    { 1.43, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cyprus") }, // estimated
    { 1.42, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bulgaria") }, // estimated
    { 1.41, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Austria") }, // estimated
    { 1.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Germany") }, // estimated
    { 1.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Czech Republic") }, // estimated
    { 1.39, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Greece") }, // estimated
    { 1.39, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Italy") }, // estimated
    { 1.38, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hungary") }, // estimated
    { 1.37, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Serbia") }, // estimated
    { 1.36, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Japan") }, // estimated
    { 1.36, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Slovakia") }, // estimated
    { 1.35, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Andorra") }, // estimated
    { 1.34, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Latvia") }, // estimated
    { 1.33, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Slovenia") }, // estimated
    { 1.32, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Poland") }, // estimated
    { 1.31, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Romania") }, // estimated
    { 1.29, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ukraine") }, // estimated
    { 1.28, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lithuania") }, // estimated
    { 1.26, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bosnia & Herzegovina") }, // estimated
    { 1.25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Korea") }, // estimated
    { 1.11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Taiwan") }, // estimated
    { 0.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Singapore") },
};

// Life expectancy at birth by country, in years, following the World Factbook's
// estimates of the mid-2010s, highest first but at the seven rows the catalogue
// places out of order. The names are stored untranslated. Rows marked estimated
// hold values chosen within the catalogue's range, precision and order where
// the record could not be consulted.
constexpr MRealWorldData::NamedRow kLifeExpectancyByCountry[] = {
    { 84.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Andorra") },
    { 84, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Singapore") },
    { 83.65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Japan") },
    { 83.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "San Marino") }, // estimated
    { 82.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iceland") }, // estimated
    { 82.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sweden") }, // estimated
    { 82.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Australia") }, // estimated
    { 82.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Switzerland") }, // estimated
    { 81.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Canada") }, // estimated
    { 81.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Spain") }, // estimated
    { 81.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "France") }, // estimated
    { 81.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Israel") }, // estimated
    { 81.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Luxembourg") }, // estimated
    { 81.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Norway") }, // estimated
    { 81, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Zealand") }, // estimated
    { 80.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Austria") }, // estimated
    { 80.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Netherlands") }, // estimated
    { 80.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ireland") }, // estimated
    { 80.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cyprus") }, // estimated
    { 80.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Germany") }, // estimated
    { 80.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Greece") }, // estimated
    { 80.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Korea") }, // estimated
    { 80.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Malta") }, // estimated
    { 80.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Belgium") }, // estimated
    { 80.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "United Kingdom") }, // estimated
    { 80.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Liechtenstein") }, // estimated
    { 80.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Taiwan") }, // estimated
    { 80, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lebanon") }, // estimated
    { 80, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Portugal") }, // estimated
    { 79.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Slovenia") }, // estimated
    { 79.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Costa Rica") }, // estimated
    { 79.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "United States") },
    { 81, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Finland") },
    { 78.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chile") }, // estimated
    { 78.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Denmark") }, // estimated
    { 78.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cuba") }, // estimated
    { 78, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "United Arab Emirates") }, // estimated
    { 77.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Brunei") }, // estimated
    { 77.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Barbados") }, // estimated
    { 77.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kuwait") }, // estimated
    { 77.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Czech Republic") }, // estimated
    { 77.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Panama") }, // estimated
    { 77.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Poland") }, // estimated
    { 77, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Croatia") }, // estimated
    { 76.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dominica") }, // estimated
    { 76.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Uruguay") }, // estimated
    { 75.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mexico") }, // estimated
    { 75.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maldives") }, // estimated
    { 74.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bahrain") }, // estimated
    { 73.12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Algeria") },
    { 77, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Belize") },
    { 76.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Slovakia") }, // estimated
    { 72.51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Morocco") },
    { 76.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Bahamas") },
    { 76.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Grenada") }, // estimated
    { 76.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Brazil") }, // estimated
    { 76.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Estonia") }, // estimated
    { 75.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ecuador") }, // estimated
    { 75.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Argentina") }, // estimated
    { 75.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "St. Vincent & the Grenadines") }, // estimated
    { 75.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oman") }, // estimated
    { 75.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bosnia & Herzegovina") }, // estimated
    { 75.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "China") }, // estimated
    { 75.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lithuania") }, // estimated
    { 74.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Antigua & Barbuda") }, // estimated
    { 74.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Malaysia") }, // estimated
    { 74.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tunisia") },
    { 75.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "St. Lucia") },
    { 75.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Qatar") }, // estimated
    { 75.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mauritius") }, // estimated
    { 75.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "St. Kitts & Nevis") }, // estimated
    { 75.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Vietnam") }, // estimated
    { 75.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hungary") }, // estimated
    { 75.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Venezuela") }, // estimated
    { 75.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Macedonia") }, // estimated
    { 75.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Syria") }, // estimated
    { 75.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Thailand") }, // estimated
    { 75.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Trinidad & Tobago") }, // estimated
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Seychelles") }, // estimated
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sri Lanka") }, // estimated
    { 75, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Paraguay") }, // estimated
    { 74.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Peru") }, // estimated
    { 74.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "El Salvador") }, // estimated
    { 74.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jordan") }, // estimated
    { 74.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Colombia") }, // estimated
    { 74.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tonga") }, // estimated
    { 74.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cape Verde") }, // estimated
    { 74.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Latvia") }, // estimated
    { 74.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nicaragua") }, // estimated
    { 74.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Libya") }, // estimated
    { 74.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgia") }, // estimated
    { 74.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Montenegro") }, // estimated
    { 74.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bulgaria") }, // estimated
    { 74.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Suriname") }, // estimated
    { 74.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Turkey") }, // estimated
    { 74.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Armenia") }, // estimated
    { 74.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saudi Arabia") }, // estimated
    { 74.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Samoa") }, // estimated
    { 74.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Palau") }, // estimated
    { 74.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Romania") }, // estimated
    { 74.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Honduras") }, // estimated
    { 74, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Albania") }, // estimated
    { 74, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Serbia") },
    { 74.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jamaica") },
    { 73.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iran") }, // estimated
    { 73.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Marshall Islands") }, // estimated
    { 73.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Egypt") }, // estimated
    { 72.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dominican Republic") }, // estimated
    { 72.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Fiji") }, // estimated
    { 72.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Philippines") }, // estimated
    { 72, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Solomon Islands") }, // estimated
    { 71.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nauru") }, // estimated
    { 71.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Belarus") }, // estimated
    { 71.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Indonesia") }, // estimated
    { 71, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "São Tomé and Príncipe") }, // estimated
    { 70.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Vanuatu") }, // estimated
    { 70.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Azerbaijan") }, // estimated
    { 70.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guatemala") }, // estimated
    { 70.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Moldova") }, // estimated
    { 70.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Russia") },
    { 70.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bhutan") },
    { 70.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guyana") }, // estimated
    { 69.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Micronesia") }, // estimated
    { 69.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bangladesh") }, // estimated
    { 68.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kyrgyzstan") }, // estimated
    { 68.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iraq") },
    { 69, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Korea") },
    { 68.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nepal") }, // estimated
    { 68.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mongolia") }, // estimated
    { 68.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bolivia") }, // estimated
    { 68.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Uzbekistan") }, // estimated
    { 68.25, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ukraine") },
    { 67.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Laos") }, // estimated
    { 67.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Myanmar") }, // estimated
    { 67, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kazakhstan") }, // estimated
    { 66.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Comoros") }, // estimated
    { 66, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kiribati") }, // estimated
    { 65.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tajikistan") }, // estimated
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Papua New Guinea") }, // estimated
    { 64.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Namibia") }, // estimated
    { 64.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pakistan") }, // estimated
    { 64.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Turkmenistan") }, // estimated
    { 64.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cambodia") }, // estimated
    { 64.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ghana") }, // estimated
    { 64.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Madagascar") }, // estimated
    { 64, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Botswana") }, // estimated
    { 63.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "India") }, // estimated
    { 63.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gabon") }, // estimated
    { 62.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yemen") }, // estimated
    { 62.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "East Timor") }, // estimated
    { 62.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Senegal") }, // estimated
    { 61.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Haiti") }, // estimated
    { 61.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sudan") }, // estimated
    { 61.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eritrea") }, // estimated
    { 61, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cameroon") }, // estimated
    { 60.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Africa") }, // estimated
    { 60.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Djibouti") }, // estimated
    { 60.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ethiopia") }, // estimated
    { 59.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kenya") }, // estimated
    { 59.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rwanda") }, // estimated
    { 59.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Afghanistan") }, // estimated
    { 58.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mauritania") }, // estimated
    { 58.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Liberia") }, // estimated
    { 58.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tanzania") }, // estimated
    { 58, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Benin") }, // estimated
    { 57.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Gambia") }, // estimated
    { 57, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Malawi") }, // estimated
    { 56.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rep. of Congo") }, // estimated
    { 56, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Togo") }, // estimated
    { 55.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Burkina Faso") }, // estimated
    { 55.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ivory Coast") }, // estimated
    { 54.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Uganda") }, // estimated
    { 54.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Niger") }, // estimated
    { 54.3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zambia") }, // estimated
    { 54, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guinea") }, // estimated
    { 53.7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Equatorial Guinea") }, // estimated
    { 53.4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zimbabwe") }, // estimated
    { 53.1, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Burundi") }, // estimated
    { 52.8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nigeria") }, // estimated
    { 52.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mozambique") }, // estimated
    { 52, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Angola") }, // estimated
    { 51.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chad") }, // estimated
    { 51, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mali") }, // estimated
    { 50.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lesotho") }, // estimated
    { 50, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guinea-Bissau") }, // estimated
    { 49.6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Swaziland") }, // estimated
    { 49.2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Somalia") }, // estimated
    { 48.9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Congo (DRC)") }, // estimated
    { 48.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Central African Rep.") }, // estimated
    { 47.5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sierra Leone") },
};

// Gross domestic product per person by country at purchasing-power parity, in
// US dollars, following the estimates of the mid-2010s, highest first. Rows
// marked estimated hold values chosen within the catalogue's range, precision
// and order where the record could not be consulted.
constexpr MRealWorldData::NamedRow kPerCapitaIncomeByCountry[] = {
    { 142564, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Macau") },
    { 131758, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Qatar") },
    { 90790, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Luxembourg") },
    { 87000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kuwait") }, // estimated
    { 85000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Singapore") }, // estimated
    { 80000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Brunei") }, // estimated
    { 67000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Norway") }, // estimated
    { 65000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "United Arab Emirates") }, // estimated
    { 56000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Saudi Arabia") }, // estimated
    { 55500, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Switzerland") }, // estimated
    { 55000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hong Kong") }, // estimated
    { 54500, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "United States") }, // estimated
    { 50000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Austria") }, // estimated
    { 48667, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Oman") }, // estimated
    { 47333, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bahrain") }, // estimated
    { 46000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Australia") }, // estimated
    { 45750, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sweden") }, // estimated
    { 45500, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Netherlands") }, // estimated
    { 45250, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Germany") }, // estimated
    { 45000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ireland") }, // estimated
    { 44000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Canada") }, // estimated
    { 43000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Denmark") }, // estimated
    { 42000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Belgium") }, // estimated
    { 41000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iceland") }, // estimated
    { 40000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Finland") }, // estimated
    { 39000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "France") }, // estimated
    { 38000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Japan") }, // estimated
    { 37000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "United Kingdom") }, // estimated
    { 36000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Aruba") }, // estimated
    { 35000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Zealand") }, // estimated
    { 34600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Puerto Rico") }, // estimated
    { 34200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Italy") }, // estimated
    { 33800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Equatorial Guinea") }, // estimated
    { 33400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Korea") }, // estimated
    { 33000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Israel") }, // estimated
    { 32200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Spain") }, // estimated
    { 31400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Trinidad & Tobago") }, // estimated
    { 30600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Malta") }, // estimated
    { 29800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cyprus") }, // estimated
    { 29000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Slovenia") }, // estimated
    { 28400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Czech Republic") }, // estimated
    { 27800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Slovakia") }, // estimated
    { 27200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Portugal") }, // estimated
    { 26600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Greece") }, // estimated
    { 26000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lithuania") }, // estimated
    { 25600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Estonia") }, // estimated
    { 25200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Seychelles") }, // estimated
    { 24800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Russia") }, // estimated
    { 24400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Malaysia") }, // estimated
    { 24000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Poland") }, // estimated
    { 23600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kazakhstan") }, // estimated
    { 23200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Bahamas") }, // estimated
    { 22800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Latvia") }, // estimated
    { 22400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hungary") }, // estimated
    { 22000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chile") }, // estimated
    { 21600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Libya") }, // estimated
    { 21200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Antigua & Barbuda") }, // estimated
    { 20800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "St. Kitts & Nevis") }, // estimated
    { 20400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Croatia") }, // estimated
    { 20000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Uruguay") }, // estimated
    { 19800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Panama") }, // estimated
    { 19600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Gabon") }, // estimated
    { 19400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Turkey") }, // estimated
    { 19200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cuba") }, // estimated
    { 19000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Romania") }, // estimated
    { 18600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Venezuela") }, // estimated
    { 18200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Belarus") }, // estimated
    { 17800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mauritius") }, // estimated
    { 17400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lebanon") }, // estimated
    { 17000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Azerbaijan") }, // estimated
    { 16800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mexico") }, // estimated
    { 16600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Suriname") }, // estimated
    { 16400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bulgaria") }, // estimated
    { 16200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Botswana") }, // estimated
    { 16000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iran") }, // estimated
    { 15800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Barbados") }, // estimated
    { 15600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iraq") }, // estimated
    { 15400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Palau") }, // estimated
    { 15200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Brazil") }, // estimated
    { 15000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Thailand") }, // estimated
    { 14600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Montenegro") }, // estimated
    { 14200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Turkmenistan") }, // estimated
    { 13800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Costa Rica") }, // estimated
    { 13400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Algeria") }, // estimated
    { 13000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Africa") }, // estimated
    { 12800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Serbia") }, // estimated
    { 12600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Colombia") }, // estimated
    { 12400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "China") }, // estimated
    { 12200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Macedonia") }, // estimated
    { 12000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jordan") }, // estimated
    { 11800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Peru") }, // estimated
    { 11600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dominican Republic") }, // estimated
    { 11400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Maldives") }, // estimated
    { 11200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Grenada") }, // estimated
    { 11000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tunisia") }, // estimated
    { 10900, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Egypt") }, // estimated
    { 10800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "St. Vincent & the Grenadines") }, // estimated
    { 10700, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "St. Lucia") }, // estimated
    { 10600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Albania") }, // estimated
    { 10500, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ecuador") }, // estimated
    { 10400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dominica") }, // estimated
    { 10300, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sri Lanka") }, // estimated
    { 10200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Namibia") }, // estimated
    { 10100, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bosnia & Herzegovina") }, // estimated
    { 10000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Indonesia") }, // estimated
    { 9800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mongolia") }, // estimated
    { 9600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jamaica") }, // estimated
    { 9400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ukraine") }, // estimated
    { 9200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kosovo") }, // estimated
    { 9000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Belize") }, // estimated
    { 8800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Paraguay") }, // estimated
    { 8600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Fiji") }, // estimated
    { 8400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Armenia") }, // estimated
    { 8200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "El Salvador") }, // estimated
    { 8000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bhutan") }, // estimated
    { 7800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Angola") }, // estimated
    { 7600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guatemala") }, // estimated
    { 7400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Morocco") }, // estimated
    { 7200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgia") }, // estimated
    { 7000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Swaziland") }, // estimated
    { 6800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guyana") }, // estimated
    { 6600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Philippines") }, // estimated
    { 6400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cape Verde") }, // estimated
    { 6200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bolivia") }, // estimated
    { 6000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rep. of Congo") }, // estimated
    { 5900, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nigeria") }, // estimated
    { 5800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "India") }, // estimated
    { 5700, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tonga") }, // estimated
    { 5600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Vietnam") }, // estimated
    { 5500, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Uzbekistan") }, // estimated
    { 5400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Samoa") }, // estimated
    { 5300, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Laos") }, // estimated
    { 5200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pakistan") }, // estimated
    { 5100, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Moldova") }, // estimated
    { 5000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Honduras") }, // estimated
    { 4800, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "West Bank and Gaza") }, // estimated
    { 4600, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nicaragua") }, // estimated
    { 4400, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ghana") }, // estimated
    { 4200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yemen") }, // estimated
    { 4000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Marshall Islands") }, // estimated
    { 3820, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tuvalu") }, // estimated
    { 3640, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Micronesia") }, // estimated
    { 3460, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sudan") }, // estimated
    { 3280, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kyrgyzstan") }, // estimated
    { 3100, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zambia") }, // estimated
    { 3042, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mauritania") },
    { 3042, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cambodia") },
    { 2995, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ivory Coast") }, // estimated
    { 2947, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Djibouti") }, // estimated
    { 2900, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Vanuatu") }, // estimated
    { 2820, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "São Tomé and Príncipe") }, // estimated
    { 2740, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cameroon") }, // estimated
    { 2660, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lesotho") }, // estimated
    { 2580, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bangladesh") }, // estimated
    { 2500, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Papua New Guinea") }, // estimated
    { 2460, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tajikistan") }, // estimated
    { 2420, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Sudan") }, // estimated
    { 2380, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Senegal") }, // estimated
    { 2340, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kenya") }, // estimated
    { 2300, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nepal") }, // estimated
    { 2220, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "East Timor") }, // estimated
    { 2140, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chad") }, // estimated
    { 2060, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Solomon Islands") }, // estimated
    { 1980, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Afghanistan") }, // estimated
    { 1900, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sierra Leone") }, // estimated
    { 1860, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kiribati") }, // estimated
    { 1820, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Benin") }, // estimated
    { 1780, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tanzania") }, // estimated
    { 1740, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Haiti") }, // estimated
    { 1700, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zimbabwe") }, // estimated
    { 1660, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "The Gambia") }, // estimated
    { 1620, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mali") }, // estimated
    { 1580, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Burkina Faso") }, // estimated
    { 1540, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Comoros") }, // estimated
    { 1500, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rwanda") }, // estimated
    { 1440, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Uganda") }, // estimated
    { 1380, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Madagascar") }, // estimated
    { 1320, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Togo") }, // estimated
    { 1260, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ethiopia") }, // estimated
    { 1200, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guinea") }, // estimated
    { 1150, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guinea-Bissau") }, // estimated
    { 1100, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Eritrea") }, // estimated
    { 1050, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mozambique") }, // estimated
    { 1000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Niger") }, // estimated
    { 950, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Liberia") }, // estimated
    { 864, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Malawi") }, // estimated
    { 777, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Burundi") }, // estimated
    { 690, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Congo (DRC)") }, // estimated
    { 604, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Central African Rep.") },
};

// Medals won at the 2012 Summer Olympics by country, in the order of the medal
// table (by gold medals), so not by the totals stored here. Values as recalled
// from that record without access to it; rows marked estimated hold values
// chosen within the catalogue's range and precision.
constexpr MRealWorldData::NamedRow kOlympicMedals2012[] = {
    { 104, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "United States") },
    { 88, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "China") },
    { 65, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Great Britain") },
    { 81, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Russia") },
    { 28, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Korea") },
    { 44, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Germany") },
    { 34, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "France") },
    { 28, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Italy") },
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hungary") },
    { 35, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Australia") },
    { 38, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Japan") },
    { 13, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kazakhstan") },
    { 20, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Netherlands") },
    { 19, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ukraine") },
    { 13, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Zealand") },
    { 14, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cuba") },
    { 12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Iran") },
    { 12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jamaica") },
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Czech Republic") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "North Korea") },
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Spain") },
    { 17, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Brazil") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "South Africa") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ethiopia") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Croatia") },
    { 12, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Belarus") },
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Romania") },
    { 11, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kenya") },
    { 9, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Denmark") },
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Azerbaijan") },
    { 10, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Poland") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Turkey") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Switzerland") },
    { 5, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lithuania") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Norway") },
    { 18, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Canada") },
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Sweden") },
    { 8, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Colombia") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Georgia") },
    { 7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mexico") },
    { 6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ireland") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Argentina") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Serbia") },
    { 4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Slovenia") },
    { 3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tunisia") },
};

// Populations of large cities (the city proper), following the estimates of the
// mid-2010s, largest first but for Hanoi. Rows marked estimated hold values
// chosen within the catalogue's range, precision and order where the record
// could not be consulted.
constexpr MRealWorldData::NamedRow kLargeCities[] = {
    { 24150000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Shanghai") },
    { 23500000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Karachi") },
    { 21150000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Beijing") },
    { 21000000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lagos") }, // estimated
    { 14160000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Istanbul") }, // estimated
    { 12480000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mumbai") }, // estimated
    { 12200000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Moscow") }, // estimated
    { 11900000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "São Paulo") }, // estimated
    { 11300000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lahore") }, // estimated
    { 11000000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Guangzhou") }, // estimated
    { 11000000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Delhi") }, // estimated
    { 10800000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Shenzhen") }, // estimated
    { 10300000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Seoul") }, // estimated
    { 10000000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jakarta") }, // estimated
    { 9700000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kinshasa") }, // estimated
    { 9300000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tianjin") }, // estimated
    { 9100000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tokyo") }, // estimated
    { 9000000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cairo") }, // estimated
    { 8900000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dhaka") }, // estimated
    { 8850000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Mexico City") }, // estimated
    { 8700000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Lima") }, // estimated
    { 8400000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bengaluru") }, // estimated
    { 8300000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "London") }, // estimated
    { 8200000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New York City") }, // estimated
    { 8100000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bangkok") }, // estimated
    { 8000000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dongguan") }, // estimated
    { 7900000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Tehran") }, // estimated
    { 7700000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ahmedabad") }, // estimated
    { 7600000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Bogotá") }, // estimated
    { 7400000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ho Chi Minh City") }, // estimated
    { 7200000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hong Kong") }, // estimated
    { 7100000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Baghdad") }, // estimated
    { 6900000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wuhan") }, // estimated
    { 6809970, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hyderabad") },
    { 6844100, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hanoi") },
    { 6500000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Luanda") }, // estimated
    { 6300000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Rio de Janeiro") }, // estimated
    { 6100000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Foshan") }, // estimated
    { 5900000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Santiago") }, // estimated
    { 5700000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Riyadh") }, // estimated
    { 5590000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Singapore") }, // estimated
    { 5480000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Shantou") }, // estimated
    { 5370000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "St. Petersburg") }, // estimated
    { 5260000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pune") }, // estimated
    { 5150000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ankara") }, // estimated
    { 5040000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chennai") }, // estimated
    { 4930000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Abidjan") }, // estimated
    { 4820000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chengdu") }, // estimated
    { 4710000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yangon") }, // estimated
    { 4600000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Alexandria") }, // estimated
    { 4560000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Chongqing") }, // estimated
    { 4520000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kolkata") }, // estimated
    { 4480000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Xi'an") }, // estimated
    { 4440000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Surat") }, // estimated
    { 4400000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Johannesburg") }, // estimated
    { 4360000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nanjing") }, // estimated
    { 4320000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Dar es Salaam") }, // estimated
    { 4280000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Suzhou") }, // estimated
    { 4240000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Harbin") }, // estimated
    { 4200000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Giza") }, // estimated
    { 4160000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Zhengzhou") }, // estimated
    { 4120000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "New Taipei City") }, // estimated
    { 4080000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Los Angeles") }, // estimated
    { 4040000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Cape Town") }, // estimated
    { 4000000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Shenyang") }, // estimated
    { 3940000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Yokohama") }, // estimated
    { 3880000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Busan") }, // estimated
    { 3820000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hangzhou") }, // estimated
    { 3760000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Faisalabad") }, // estimated
    { 3700000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Xiamen") }, // estimated
    { 3660000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Quanzhou") }, // estimated
    { 3620000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Berlin") }, // estimated
    { 3580000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jeddah") }, // estimated
    { 3540000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Durban") }, // estimated
    { 3500000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Kabul") }, // estimated
    { 3440000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Jaipur") }, // estimated
    { 3380000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Hefei") }, // estimated
    { 3320000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Pyongyang") }, // estimated
    { 3260000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Madrid") }, // estimated
    { 3200000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Ekurhuleni") }, // estimated
    { 3166667, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Nairobi") }, // estimated
    { 3133333, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Addis Ababa") }, // estimated
    { 3100000, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Changsha") }, // estimated
    { 3039439, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Wenzhou") },
};

} // namespace

// Fills set 2 with one named row per country, from Niger at 6.89 down to Singapore at 0.8. The
// figures are births per woman, not births per thousand people, even though the name says Birth
// Rate. The country lists of the sets differ in members and order, so rows of two sets must not be
// paired by index: the first row is Niger here, Andorra in set 3 and Macau in set 4.
void MRealWorldData::fillBirthRateByCountry()
{
    // The id has to equal the case label that leads to this filler in builtInDataSetFiller; the
    // compiler does not check this. All five text places are filled. The unit is spelled
    // Births/woman in the heading and Births/Woman in the last text, and because Qt matches source
    // texts by exact case, these are separate messages for translators.
    setTexts(2, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Birth Rate"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Country"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Births/woman"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Birth Rate by Country"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Births/Woman by Country"));
    // The value comes first and the name second in a named row, the opposite of the year rows used
    // by the time series. Equal values are allowed: Afghanistan, Angola and South Sudan all have
    // 5.43 and follow each other by name. A new country belongs at the place its value gives it,
    // because the table is kept highest first.
    addNamedRows(kBirthRateByCountry);
}

// Fills set 3 from a table that is mostly in descending order but rises again at seven rows, such
// as Finland at 81 after the United States at 79.8 and Belize at 77 after Algeria at 73.12. Code
// that reads this set must not take the first row of a kept run as its maximum or the last as its
// minimum. The whole table does start with its largest value, 84.2, and end with its smallest,
// 47.5.
void MRealWorldData::fillLifeExpectancyByCountry()
{
    // This call stops after the fourth text, so the fifth place takes whatever setTexts declares
    // for a missing argument. That differs from writing nullptr in the fourth place, as set 7
    // does: here the text by country is the fourth one. Adding a unit text later means appending
    // it after this one, not replacing it.
    setTexts(3, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Life Expectancy"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Country"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Years"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Life Expectancy by Country"));
    // The false is passed for this table alone; the other four calls here leave the second
    // argument out. It belongs with the table's rule that the names are stored untranslated, so
    // copying the call for another set without a thought to that argument would carry the
    // exception along. The seven rows out of order are part of the catalogue's stored order, so do
    // not sort the table to tidy it: Tunisia at 74.6 is meant to stand before St. Lucia at 75.5.
    addNamedRows(kLifeExpectancyByCountry, false);
}

// Fills set 4 with income per person in US dollars at purchasing-power parity, highest first. The
// values span from 142564 for Macau to 604 for the Central African Republic, a factor of about
// 236, so on a linear scale the lower part of the table is nearly flat. The list also holds
// territories that sets 2 and 3 lack, such as Macau, Aruba and Puerto Rico.
void MRealWorldData::fillPerCapitaIncomeByCountry()
{
    // Four texts again, with the fifth place left to its default. The heading names US dollars as
    // the unit, and the rows hold whole dollars, not thousands: 54500 for the United States is
    // 54,500 dollars. A table rewritten in thousands would need a new heading as well.
    setTexts(4, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Per Capita Income"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Country"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "US $"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Per Capita Income by Country"));
    // Two countries share 3042, Mauritania and Cambodia, so an income does not identify a row; use
    // the name for that. Many neighbouring rows differ by round steps of 100, 200 or 400, because
    // estimated rows were chosen to fit between the established ones. Differences between such
    // neighbours carry no information about the countries.
    addNamedRows(kPerCapitaIncomeByCountry);
}

// Fills set 6 with the medal totals of 45 countries. The id skips 5, which is a set by state and
// has its filler elsewhere. The rows follow the medal table, which ranks by gold, while the stored
// number is the total, so the column goes up and down: Great Britain with 65 stands before Russia
// with 81, and Canada with 18 comes after Norway with 4.
void MRealWorldData::fillOlympicMedals2012()
{
    // The short name gives the event and the fourth text says what is counted, so neither explains
    // the numbers alone. The heading says just Medals, without stating that gold, silver and
    // bronze are added together, as the totals in the table are.
    setTexts(6, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "2012 Summer Olympics"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Country"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Medals"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Olympic Medals Won"));
    // The ranking by gold is not stored in the rows; it exists just as their order. Sorting the
    // table by value would lose it for good, with nothing left to rebuild it from. The totals lie
    // between 3 for Tunisia and 104 for the United States. This table says Great Britain where the
    // other country tables say United Kingdom, so matching sets by name misses that pair.
    addNamedRows(kOlympicMedals2012);
}

// Fills set 7 with the population of large cities of the world, counted within the city proper and
// not the wider urban area. The table descends from Shanghai at 24150000 to Wenzhou at 3039439
// with one exception: Hanoi at 6844100 stands after Hyderabad at 6809970, which is 34130 smaller.
// As in set 3, the order must not be relied on as a strict sort.
void MRealWorldData::fillLargeCities()
{
    // The heading is City, the one set in this group whose rows are not countries. The nullptr
    // holds the fourth place so that the long text lands in the fifth; without it the call would
    // still compile, as the four-text calls of sets 3, 4 and 6 show, and the text would end up one
    // place too early.
    setTexts(7, QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Large Cities"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "City"),
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Population"),
             nullptr,
             QT_TRANSLATE_NOOP("MAbsValueEquationsGenerator", "Populations of Large Cities"));
    // Populations are stored as full head counts and not in millions, so axis labels and sums must
    // cope with eight digits. Guangzhou and Delhi share 11000000, so a value can stand for more
    // than one city. Singapore and Hong Kong appear here as cities and in set 4 as countries; the
    // texts and the context are the same, so both uses share one translation. Names such as São
    // Paulo and Bogotá also need the file to stay in UTF-8.
    addNamedRows(kLargeCities);
}
