/*
 * Each Verb adds its own address to one shared list as it is built, so it must outlive the use of
 * that list.
 */
#include "playtest/Verbs.h"

namespace saltmarrow {

Verb::Verb(const char* verb, const char* description, Action action) : name(verb), help(description), run(action) {
    all().push_back(this);
}

std::vector<const Verb*>& Verb::all() {
    static std::vector<const Verb*> verbs;
    return verbs;
}

} // namespace saltmarrow
