#pragma once

// Benches whose list is known only at run time (read from the registry or
// the catalogue) register themselves through a function that main calls
// after the static set-up and the application exist, before the benches
// run. Call from a static initializer of the bench's file.
void addBenchRegistration(void (*registration)());
