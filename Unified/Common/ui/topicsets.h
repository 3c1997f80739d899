#pragma once

// What activating a topic does with the set it created: the set's options
// dialog runs, and an accepted set joins the assignment. "Add && Continue"
// repeats the step with a fresh set of the same kind and options.

class MDocument;
class MGenerator;

// Takes ownership of set: it ends up in the document or is deleted.
void addTopicSets(MGenerator* set, MDocument& document);
