#pragma once

// Puts the custom questions into the program: the custom question set's class
// record (its row of the class table) and the page view's two edit services.
// Called after runStaticSetUp(), like registerAlgebra1Topics(); calling it
// again does nothing.
void installCustomQuestions();
