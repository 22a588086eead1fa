// The verbs of the playtest tool. Each file in verbs/ adds one: `const Verb level{"level", "what it does", run};`
#pragma once

#include "playtest/Session.h"

#include <nlohmann/json_fwd.hpp>

namespace saltmarrow {

/// The command line, which all verbs share.
struct Arguments {
    Session::Options session;
    /// What follows the verb, such as "12-2" or a folder.
    std::string subject;
    double tapSeconds = 0.6;
    int through = 120;
    bool rush = false;
    long taps = 2000;
    /// "fresh" or "late": the save that each round of the monkey starts from. By turns when empty.
    std::string start;
    std::string language;
    std::string only;
};

struct Verb {
    /// Fills in the report that ends the output, and says whether all went well.
    using Action = bool (*)(const Arguments& arguments, nlohmann::ordered_json& report);

    Verb(const char* verb, const char* description, Action action);
    static std::vector<const Verb*>& all();

    const char* name;
    const char* help;
    Action run;
};

} // namespace saltmarrow
