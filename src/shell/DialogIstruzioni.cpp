#include "shell/DialogIstruzioni.h"

#include "shell/GameModule.h"

namespace quirzo {

namespace {
constexpr const char* Regole =
    "QUIRZO' è un gioco a quiz in cui solo il più bravo, e il più fortunato, arriva primo: i "
    "giocatori si arrampicano sulle corde per conquistare le vette più prestigiose e "
    "diventare famosi.\n"
    "\n"
    "Dopo le schermate che preparano la partita compare il tabellone: cinque corde, "
    "ciascuna sormontata da una bandiera colorata e numerata.\n"
    "\n"
    "Il numero della bandiera è il punteggio che guadagna chi raggiunge quella vetta.\n"
    "\n"
    "Le corde più esterne, a sinistra e a destra, valgono 30 punti: le loro domande sono "
    "raramente facili e hanno quattro risposte tra cui scegliere, quindi tirare a indovinare "
    "funziona di rado.\n"
    "\n"
    "Le due corde interne valgono 20 punti e hanno domande con tre risposte; la corda "
    "centrale vale solo 10 punti, ma le sue domande hanno soltanto due risposte: lì la "
    "fortuna aiuta parecchio.\n"
    "\n"
    "All'inizio del turno di ogni giocatore viene estratta a sorte la corda da scalare; una "
    "teorica sesta corda è il JOLLY, che permette al giocatore di scegliere lui la corda.\n"
    "\n"
    "IMPORTANTE: ogni volta che una bandiera viene conquistata, quella corda diventa un "
    "Jolly in più per chi l'ha conquistata.\n"
    "\n"
    "Scelta la corda, al giocatore viene posta una domanda.\n"
    "\n"
    "Una risposta sbagliata costa 1 punto e passa il turno al giocatore successivo; una "
    "risposta giusta fa salire di una posizione sulla corda, segnata da un nodo che "
    "lampeggia, e il giocatore sceglie allora se fermarsi (STOP) o continuare a salire "
    "rischiando un'altra domanda (QUIRZO').\n"
    "\n"
    "STOP mette al sicuro per sempre la posizione del nodo lampeggiante: per il resto della "
    "partita non si potrà scendere più in basso, e quando in un turno successivo uscirà la "
    "stessa corda la salita riprenderà da lì, più vicino alla vetta.\n"
    "\n"
    "QUIRZO' pone un'altra domanda: con una risposta giusta si sceglie di nuovo tra STOP e "
    "QUIRZO', con una sbagliata si torna all'ultima posizione messa al sicuro nei turni "
    "precedenti. Rischiare troppo può voler dire scivolare giù proprio a un passo dalla "
    "vetta!\n"
    "\n"
    "La prima risposta giusta di un turno non vale punti; ogni risposta giusta successiva "
    "vale 3, 2 o 1 punti secondo la corda.\n"
    "\n"
    "I punti guadagnati restano: non vengono tolti nemmeno quando una risposta sbagliata fa "
    "perdere tutte le posizioni conquistate.\n"
    "\n"
    "Ogni risposta sbagliata costa 1 punto.\n"
    "\n"
    "Le strategie sono due: puntare su QUIRZO' e raccogliere punti con le risposte, oppure "
    "salire piano e con prudenza per conquistare le vette, che rendono molto di più. Quale "
    "convenga dipende dalla lunghezza della partita: in pochi round rischiare può rendere di "
    "più.\n"
    "\n"
    "Una partita finisce in uno di due modi: dopo un numero totale di round (da 3 a 9) "
    "oppure con la conquista di un certo numero di bandiere (da 1 a 3). Nel primo modo vince "
    "chi ha più punti alla fine dei round; nel secondo si gioca finché almeno un giocatore "
    "non ha conquistato il numero di bandiere scelto, e quel round diventa l'ultimo: anche "
    "qui vince chi ha più punti.\n"
    "\n"
    "Premi M in qualsiasi momento per togliere o rimettere l'audio (Ctrl+M mentre scrivi un "
    "nome).\n"
    "\n"
    "Il gioco è più semplice da giocare che da spiegare... quindi basta leggere: tutti alle "
    "corde, si comincia a scalare!";
} // namespace

DialogIstruzioni::DialogIstruzioni(GameModule& modulo) : Screen(modulo.app(), "DialogIstruzioni") {
    Picture = LoadPicture("Immagini/Schermi/sfondo_tabellone.jpg");
    // Esc closes the screen even though the text has the focus.
    KeyPreview = true;
    for (Label* titolo : {&Label1, &Label2}) {
        titolo->Caption = "iStruzioni";
        titolo->Font = TextFont{"Eight Track", 72};
        titolo->Align = Alignment::Center;
        titolo->Transparent = true;
    }
    Label1.ForeColor = Rgb(0, 0, 0);
    Label2.ForeColor = Rgb(255, 255, 0);
    Text1.MultiLine = true;
    Text1.ScrollBar = true;
    Text1.Locked = true;
    Text1.Font = TextFont{"Arial", 11.25, true};
    Text1.Text = Regole;
    Command1.Caption = "OK!";
    Command1.Font = TextFont{"Eight Track", 27.75};
    Command1.Click = [this] { Unload(); };
}

void DialogIstruzioni::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 27) Unload();
}

} // namespace quirzo
