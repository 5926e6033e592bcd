/*
 * Generates the export's HTML pages as strings, built line by line with CR LF endings. host_page
 * writes a template of two nested plug-in objects that carry the same parameter list. It places
 * the HTML5 viewer's div where those objects put their fallback content. Title, colours,
 * alignment, size and character set come from the project and ExportSettings. page_title supplies
 * the title, and redirect_page emits a script that sends the browser to a given address.
 */
#include <string>
#include <vector>

#include "project/fixed_text.h"
#include "webexport/markup_escape.h"
#include "webexport/pages.h"

namespace tour::webexport {

namespace {

constexpr std::string_view kEol = "\r\n";

std::string line(std::string_view s) { return std::string(s) + std::string(kEol); }

// The stage alignment of the movie for the page alignment word.
std::string_view salign(std::string_view alignment) {
    // Only "middle" drops the side letter. Any word other than "right" or "middle" falls back to
    // "lt", the same as "left".
    if (alignment == "left") return "lt";
    if (alignment == "right") return "rt";
    if (alignment == "middle") return "t";
    return "lt";
}

// The movie's parameters, each indented by `indent` blanks (the stage
// alignment of the outer object by 20).
std::string parameters(const ExportSettings& s, std::string_view indent, std::string_view salign_indent) {
    const std::string bg = s.background_hex();
    // Builds one <param> line. The indent is passed on each call so that salign can get its own
    // indent while the other lines share `indent`.
    const auto p = [&](std::string_view in, std::string_view name, std::string_view value) {
        return line(std::string(in) + "<param name='" + std::string(name) + "' value='" + std::string(value) + "' />");
    };
    std::string out;
    // Both objects call this function, so they get the same parameters in the same order.
    out += p(indent, "movie", "ql_ktx.swf");
    out += p(indent, "quality", s.smooth_word());
    out += p(indent, "bgcolor", "#" + bg);
    out += p(indent, "play", "true");
    out += p(indent, "loop", "true");
    out += p(indent, "wmode", s.wmode());
    out += p(indent, "scale", "showall");
    out += p(indent, "menu", "false");
    out += p(indent, "devicefont", "false");
    out += p(salign_indent, "salign", salign(s.alignment_word()));
    out += p(indent, "allowFullScreen", "true");
    out += p(indent, "allowScriptAccess", "sameDomain");
    return out;
}

// With fullScreen == 1 the objects fill the page. Otherwise the size comes from page_size for the
// window size number; if it returned 800 by 600, this yields "width='800' height='600'".
std::string size_attributes(const ExportSettings& s) {
    if (s.fullScreen == 1) return "width='100%' height='100%'";
    const PageSize size = page_size(s.window_size_number());
    return "width='" + std::to_string(size.width) + "' height='" + std::to_string(size.height) + "'";
}

// The viewer's container takes the same size as the objects, written as CSS pixels. The noscript
// text shows only when scripts are off.
std::string viewer_element(const ExportSettings& s) {
    std::string style = "width:100%;height:100%";
    if (s.fullScreen != 1) {
        const PageSize size = page_size(s.window_size_number());
        style = "width:" + std::to_string(size.width) + "px;height:" + std::to_string(size.height) + "px";
    }
    return "<div id='tourViewer' class='tour-viewer' style='" + style +
           "'><noscript>This virtual tour needs JavaScript.</noscript></div>";
}

}  // namespace

// The title is trimmed first, so a title of only blanks also falls back to the stamp. The stamp is
// year-month-day hours:minutes, which fits well inside the 64-byte buffer.
std::string page_title(const project::TourProject& project, const std::tm& now) {
    const std::string_view title = project::trim_text(project.tourTitle.str());
    if (!title.empty()) return std::string(title);
    char stamp[64];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M", &now);
    return std::string("Virtual Tour ") + stamp;
}

std::string host_page(const project::TourProject& project, const ExportSettings& s, const std::tm& now) {
    // These values are computed once and then repeated in the style block, the body, the wrapping
    // div and both objects.
    const std::string bg = s.background_hex();
    const std::string align(s.alignment_word());
    const std::string size = size_attributes(s);
    std::string out;
    out += line("<html xmlns='http://www.w3.org/1999/xhtml' lang='en'' xml:lang='en'>");
    out += line("<head>");
    out += line("<meta http-equiv=Content-Type content=\"text/html; charset=" + std::string(s.charset_name()) + "\">");
    out += line("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
    // The title goes through html_ascii because the charset declared above comes from the settings
    // and may not be UTF-8.
    out += line("<title>" + html_ascii(page_title(project, now)) + "</title>");
    out += line("<style type='text/css' media='screen'>");
    out += line("html, body { height:100%; background-color: #" + bg + ";}");
    out += line("body { margin:0; padding:0; overflow:hidden; }");
    out += line("#flashContent { width:100%; height:100%; }");
    out += line("</style>");
    out += line("<link rel='stylesheet' type='text/css' href='" + std::string(kViewerStyle) + "' />");
    out += line("<script type='text/javascript' src='" + std::string(kViewerScript) + "' charset='utf-8'></script>");
    out += line("</head>");
    out += line("<body bgcolor='#" + bg + "'>");
    out += line("<div id='flashContent' align = '" + align + "'>");
    out += line("    <object classid='clsid:d27cdb6e-ae6d-11cf-96b8-444553540000' " + size + " id='ql_ktx' align='" +
                align + "'>");
    // The outer object's parameters are indented by 12 blanks and the inner object's by 20. salign
    // uses 20 in both.
    out += parameters(s, "            ", "                    ");
    // These conditional comments make one browser family skip the inner object while others parse
    // it. The viewer div sits in the inner object's fallback position, so a browser without the
    // plug-in shows the HTML5 viewer.
    out += line("                                <!--[if !IE]>-->");
    out += line("            <object type='application/x-shockwave-flash' data='ql_ktx.swf' " + size + ">");
    out += parameters(s, "                    ", "                    ");
    out += line("            <!--<![endif]-->");
    out += line("                    " + viewer_element(s));
    out += line("            <!--[if !IE]>-->");
    out += line("            </object>");
    out += line("        <!--<![endif]-->");
    out += line("     </object>");
    out += line("</div>");
    out += line("</body>");
    out += line("</html>");
    return out;
}

// The address goes through js_string, so a quote or "</script>" inside it cannot end the string or
// the script.
std::string redirect_page(std::string_view address) {
    return line("<script language=\"JavaScript\"> ") +
           line("             window.location.href = \"" + js_string(address) + "\" ") + line("</script> ");
}

}  // namespace tour::webexport
