// Colours a project text as the path utility shows it (see text_colours.h).
#pragma once
#include <QSyntaxHighlighter>

namespace tour::pathutil {

class ProjectHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    using QSyntaxHighlighter::QSyntaxHighlighter;

protected:
    void highlightBlock(const QString& text) override;
};

}  // namespace tour::pathutil
