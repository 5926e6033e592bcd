// saverpack's window: the start folder and pattern, the search with its
// cancel, the sortable list of screen savers found, two status lines and
// "M&ake Screen Saver Setup", which writes the setup program of the
// selected screen saver.
#pragma once
#include <QWidget>
#include <cstdint>
#include <span>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tour::widgets {
class Prompts;
}

namespace tour::saverpack {

class SaverListModel;

inline constexpr const char* kSaverpackTitle = "Velmora Virtual Tour Builder, Screen Saver Setup Converter";

class SaverpackWindow : public QWidget {
    Q_OBJECT
public:
    // `stub`: the installer stub the setup programs start with.
    SaverpackWindow(std::span<const std::uint8_t> stub, widgets::Prompts& prompts, QWidget* parent = nullptr);

    // What the buttons do, callable by tests.
    void search();  // "&Search", or "&Cancel" while a search runs
    void make_setup();
    void show_help();
    void show_about();
    void browse();
    void open_entry(int row);

    bool searching() const { return searching_; }
    QLineEdit* folder_field() const { return folder_; }
    QLineEdit* pattern_field() const { return pattern_; }
    QPushButton* search_button() const { return search_; }
    QTableView* list() const { return list_; }
    SaverListModel* model() const { return model_; }
    QLabel* status_line() const { return status_; }
    QLabel* summary_line() const { return summary_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void run_search();
    bool keep_searching();
    void set_searching(bool on);
    QPushButton* button(const char* text, void (SaverpackWindow::*action)());

    std::span<const std::uint8_t> stub_;
    widgets::Prompts& prompts_;
    bool searching_ = false;
    bool cancel_ = false;
    QLineEdit* folder_ = nullptr;
    QLineEdit* pattern_ = nullptr;
    QPushButton* browse_ = nullptr;
    QPushButton* search_ = nullptr;
    QPushButton* make_ = nullptr;
    QPushButton* help_ = nullptr;
    QPushButton* about_ = nullptr;
    QPushButton* exit_ = nullptr;
    QTableView* list_ = nullptr;
    SaverListModel* model_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* summary_ = nullptr;
};

}  // namespace tour::saverpack
