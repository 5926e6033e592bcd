// The map editor, titled "Tour Map": the map at its own size (scroll bars
// when it is larger than the window), one point per placed panorama, the
// panorama list, "Clear HotSpots" and "Ok". A left click on the map places
// the next panorama's point (TourMapEditor holds every rule).
#pragma once
#include <QDialog>
#include <QImage>

class QListWidget;
class QPushButton;
class QScrollArea;

namespace tour::builder {

class TourMapEditor;
class MapCanvas;

class MapEditorDialog : public QDialog {
    Q_OBJECT
public:
    explicit MapEditorDialog(TourMapEditor& editor, QWidget* parent = nullptr);

    QScrollArea* map_area() const { return area_; }
    // The map itself: clicks and mouse moves in its coordinates.
    QWidget* map_widget() const;
    QListWidget* panorama_list() const { return list_; }
    QPushButton* clear_button() const { return clear_; }
    QPushButton* ok_button() const { return ok_; }

private:
    void map_pressed(QPoint at);
    void map_hovered(QPoint at);
    QPoint client_position(QPoint on_map) const;
    QPoint scroll() const;
    void show_selection();

    TourMapEditor& editor_;
    QScrollArea* area_;
    MapCanvas* canvas_;
    QListWidget* list_;
    QPushButton* clear_;
    QPushButton* ok_;
};

}  // namespace tour::builder
