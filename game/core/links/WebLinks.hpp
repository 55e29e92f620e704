#pragma once

#include <string>
#include <string_view>

// Whether the text is an http or https address; nothing else is ever opened.
bool IsWebLink(std::string_view url);
// Opens a web address in the browser. Any other text, or a device without a browser, is logged
// and opens nothing; false then.
bool OpenWebLink(const std::string& url);
