// What parse and identify share: the texts they answer, from the arguments
// or from standard input.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "command.h"

namespace cli {

// Answers each text: the words given as arguments (one text, joined by one
// blank), or else each line of standard input. `answer` writes the rows of
// one text and returns false when it matched nothing; `what` names the
// expected words in the message that reports such a text.
ExitStatus AnswerTexts(const std::vector<std::string_view>& words, const std::string& what,
                       const std::function<bool(std::string_view)>& answer);

}  // namespace cli
