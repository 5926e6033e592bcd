// The loading window: "Preparing the data", shown while the first
// panorama is prepared, with its moving picture and five coloured cells.
#pragma once
#include <QTimer>
#include <QWidget>

#include "player/behaviour/loading_cells.h"

namespace tour::player {

class LoadingWindow : public QWidget {
    Q_OBJECT
public:
    explicit LoadingWindow(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QTimer timer_;
    LoadingCells cells_;
};

}  // namespace tour::player
