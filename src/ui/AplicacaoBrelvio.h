#pragma once
// The program's application object. An error that escapes an event handler
// ends that event only: it is reported and the program goes on.
#include <QApplication>
#include <functional>
#include <string>

class ErroGravacao;

class AplicacaoBrelvio : public QApplication {
    Q_OBJECT
public:
    AplicacaoBrelvio(int& argc, char** argv);

    bool notify(QObject* destino, QEvent* evento) override;

    // What the windows' minimise buttons do: every visible window of the
    // program goes down together.
    static void minimizarTudo();

    // The program's dark look for what its windows do not draw themselves:
    // message boxes, the system's print dialog, tool tips, drop-down lists.
    static void aplicarVisualEscuro();
    // The title of a box or system dialog: the program's name ("Brelvio"),
    // from the loaded language when there is one.
    static QString tituloPrograma();

    // The report of an escaped error: by default a line on the standard error
    // and, outside painting, the general error message box of the language.
    // A failed write is told instead as what it is: the file and the reason.
    // Class name and message are Windows-1252 as the core's texts.
    using Relator = std::function<void(const std::string& classe, const std::string& mensagem)>;
    void definirRelator(Relator relator);

private:
    void relatar(const std::string& classe, const std::string& mensagem, bool pintura);
    void relatarGravacao(const ErroGravacao& erro);

    Relator relator;
    bool relatando = false;
};
