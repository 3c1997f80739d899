#pragma once

// Puts the custom questions into the program: the custom question set's class
// record (its row of the class table), the page view's two edit services and
// the main window's graph paper command.
// Called after runStaticSetUp(), like registerAlgebra1Topics(); calling it
// again does nothing.
void installCustomQuestions();
