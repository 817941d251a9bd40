#pragma once

class QFrame;
class QLabel;
class QWidget;

// The picture and labels shared by the splash and the About window.
struct ContenutoSplash {
    QFrame* fraMainFrame = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;  // Italian disclaimer, hidden
    QLabel* Label5 = nullptr;  // second English disclaimer, hidden

    static ContenutoSplash costruisci(QWidget* finestra);
};
