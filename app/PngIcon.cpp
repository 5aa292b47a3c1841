// A build step: writes one of the window's pictures as a PNG file, the
// format every desktop reads for the icon of a menu entry.
//   orbelle_png_icon SOURCE TARGET
#include <QImage>
#include <QString>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    return !picture.isNull() && picture.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
