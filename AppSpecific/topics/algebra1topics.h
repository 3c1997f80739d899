#pragma once

// The topic generators of this edition. Their class records live here, above
// the shared code, so the static set-up cannot build them; the program (and
// every test that makes a topic by its class name) calls
// registerAlgebra1Topics() right after runStaticSetUp(). The records enter
// the registry in the order of the class table, which names every stored
// class; calling it again does nothing.

void registerAlgebra1Topics();

// The declared topics (algebra1topiclist.h), variants included, in the
// order of their declaration.
int algebra1TopicCount();
const char* algebra1TopicClassName(int index);
