// Panorama pictures for the builder's windows: each file decoded once with
// the system's own decoder and kept at the preview's size (840 x 420), the
// last few at hand, so that moving through the project list is quick.
#pragma once
#include <QImage>
#include <list>
#include <string>
#include <utility>

namespace tour::builder {

// A picture file decoded by the system's own decoder, or a null image.
QImage decode_picture_file(const std::string& file);

class PanoramaPictures {
public:
    // The picture of `file` scaled to 840 x 420, or a null image when the
    // file cannot be read or decoded.
    QImage preview(const std::string& file);
    // Forgets a file (after it changed on disk).
    void forget(const std::string& file);

private:
    static constexpr std::size_t kKept = 6;
    std::list<std::pair<std::string, QImage>> kept_;  // most recent first
};

}  // namespace tour::builder
