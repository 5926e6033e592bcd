// Values of the project as they may stand in the files of the web export.
// Each function makes a text safe for one place: a value can never end its
// element, attribute, string or script early, whatever it holds.
#pragma once
#include <string>
#include <string_view>

namespace tour::webexport {

// Element text of XML or HTML: "&", "<" and ">" as entities.
std::string xml_text(std::string_view text);

// A double-quoted XML attribute value: also '"' as "&quot;", and line breaks
// and tabs as character references so that they survive attribute
// normalisation.
std::string xml_attribute(std::string_view text);

// An HTML value for a page whose character set may be anything: escaped as
// xml_attribute() does, also "'" as "&#39;", and every character beyond
// ASCII as a numeric character reference, so the page reads the same in any
// ASCII-compatible character set. Bytes that are not UTF-8 are taken as
// Windows-1252.
std::string html_ascii(std::string_view text);

// The inside of a JavaScript string literal in either quote kind, inside an
// HTML <script> element: quotes, backslashes and line breaks escaped, "<",
// ">" and "&" as "\x3C" and so on (so "</script>" cannot end the script),
// and every character beyond ASCII as "\uXXXX", so the script reads the same
// whatever character set its page declares.
std::string js_string(std::string_view text);

}  // namespace tour::webexport
