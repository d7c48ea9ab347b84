<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>Seleziona &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Incrementa</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Decrementa</translation>
    </message>
</context>
<context>
    <name>QColorDialog</name>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Tonalità:</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Saturazione:</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Valore:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>&amp;Rosso:</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;erde:</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>Bl&amp;u:</translation>
    </message>
    <message>
        <source>A&amp;lpha channel:</source>
        <translation>Canale a&amp;lfa:</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Select Color</source>
        <translation>Seleziona colore</translation>
    </message>
    <message>
        <source>&amp;Basic colors</source>
        <translation>Colori di &amp;base</translation>
    </message>
    <message>
        <source>&amp;Custom colors</source>
        <translation>Colori &amp;personalizzati</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colors</source>
        <translation>&amp;Aggiungi ai colori personalizzati</translation>
    </message>
    <message>
        <source>&amp;Pick Screen Color</source>
        <translation>Preleva &amp;colore dallo schermo</translation>
    </message>
</context>
<context>
    <name>QDialogButtonBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Cerca in:</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Cartella superiore</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crea nuova cartella</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Vista elenco</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Vista dettagli</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nome file:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>File di tipo:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Mostra file nascosti</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nuova cartella</translation>
    </message>
    <message>
        <source>Directory:</source>
        <translation>Cartella:</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Posizioni recenti</translation>
    </message>
    <message>
        <source>My Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 esiste già.
Sostituirlo?</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Eliminare «%1»?</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salva tutto</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Sì a &amp;tutti</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o a tutti</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>Copia indirizzo &amp;link</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>cut</name>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
</context>
<context>
    <name>def</name>
    <message>
        <source>About Lumivexaline</source>
        <translation>Informazioni su Lumivexaline</translation>
    </message>
    <message>
        <source>Lumivexaline</source>
        <translation>Lumivexaline</translation>
    </message>
    <message>
        <source>Connect Machine</source>
        <translation>Connetti macchina</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>Set Cut Plane</source>
        <translation>Imposta piano di taglio</translation>
    </message>
    <message>
        <source>Edit Support</source>
        <translation>Modifica supporti</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>File List</source>
        <translation>Elenco file</translation>
    </message>
    <message>
        <source>SVG Options</source>
        <translation>Opzioni SVG</translation>
    </message>
    <message>
        <source>Hole Options</source>
        <translation>Opzioni fori</translation>
    </message>
    <message>
        <source>Extract Shell Options</source>
        <translation>Opzioni estrazione guscio</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Set Position</source>
        <translation>Imposta posizione</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Set Rotation</source>
        <translation>Imposta rotazione</translation>
    </message>
    <message>
        <source>Save New Material</source>
        <translation>Salva nuovo materiale</translation>
    </message>
    <message>
        <source>Save New Profile</source>
        <translation>Salva nuovo profilo</translation>
    </message>
    <message>
        <source>Set Dimensions</source>
        <translation>Imposta dimensioni</translation>
    </message>
    <message>
        <source>Select a file for loading</source>
        <translation>Seleziona un file da caricare</translation>
    </message>
    <message>
        <source>Select type of Machine</source>
        <translation>Seleziona il tipo di macchina</translation>
    </message>
    <message>
        <source>Select a path for saving file</source>
        <translation>Seleziona un percorso per salvare il file</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Supports Options</source>
        <translation>Opzioni supporti</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>Set View</source>
        <translation>Imposta vista</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Stampa</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Salva progetto</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Carica file...</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Save All...</source>
        <translation>Salva tutto...</translation>
    </message>
    <message>
        <source>Save Selected...</source>
        <translation>Salva selezione...</translation>
    </message>
    <message>
        <source>Examples</source>
        <translation>Esempi</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>Clear recent files</source>
        <translation>Cancella file recenti</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Empty Undo-Stack</source>
        <translation>Svuota cronologia annullamenti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select Suspending Supports</source>
        <translation>Seleziona supporti sospesi</translation>
    </message>
    <message>
        <source>Auto Layout All</source>
        <translation>Disponi tutto automaticamente</translation>
    </message>
    <message>
        <source>Mirror Models</source>
        <translation>Specchia modelli</translation>
    </message>
    <message>
        <source>Mirror X</source>
        <translation>Specchia X</translation>
    </message>
    <message>
        <source>Mirror Y</source>
        <translation>Specchia Y</translation>
    </message>
    <message>
        <source>Mirror Z</source>
        <translation>Specchia Z</translation>
    </message>
    <message>
        <source>Repair Models</source>
        <translation>Ripara modelli</translation>
    </message>
    <message>
        <source>Supports</source>
        <translation>Supporti</translation>
    </message>
    <message>
        <source>Leading Hole</source>
        <translation>Foro di drenaggio</translation>
    </message>
    <message>
        <source>Extract Shell</source>
        <translation>Estrai guscio</translation>
    </message>
    <message>
        <source>Multi-Stacking</source>
        <translation>Impilamento multiplo</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Disconnetti</translation>
    </message>
    <message>
        <source>Machine Type</source>
        <translation>Tipo di macchina</translation>
    </message>
    <message>
        <source>Perspective</source>
        <translation>Prospettiva</translation>
    </message>
    <message>
        <source>Orthographic</source>
        <translation>Ortografica</translation>
    </message>
    <message>
        <source>Home View</source>
        <translation>Vista iniziale</translation>
    </message>
    <message>
        <source>Top View</source>
        <translation>Vista dall&apos;alto</translation>
    </message>
    <message>
        <source>Bottom View</source>
        <translation>Vista dal basso</translation>
    </message>
    <message>
        <source>Left View</source>
        <translation>Vista da sinistra</translation>
    </message>
    <message>
        <source>Right View</source>
        <translation>Vista da destra</translation>
    </message>
    <message>
        <source>Front View</source>
        <translation>Vista frontale</translation>
    </message>
    <message>
        <source>Back View</source>
        <translation>Vista posteriore</translation>
    </message>
    <message>
        <source>Show Model Outline</source>
        <translation>Mostra contorno modello</translation>
    </message>
    <message>
        <source>Show Model Slice Outline</source>
        <translation>Mostra contorno sezione modello</translation>
    </message>
    <message>
        <source>Show Steep Overhang</source>
        <translation>Mostra sbalzi ripidi</translation>
    </message>
    <message>
        <source>Show Support Points Only</source>
        <translation>Mostra solo punti di supporto</translation>
    </message>
    <message>
        <source>Enable/Disable</source>
        <translation>Attiva/Disattiva</translation>
    </message>
    <message>
        <source>Set Overhang Threshold</source>
        <translation>Imposta soglia di sbalzo</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Sommario della guida</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>Contattaci</translation>
    </message>
    <message>
        <source>First Run Wizard</source>
        <translation>Procedura guidata iniziale</translation>
    </message>
    <message>
        <source>Model Sharing</source>
        <translation>Condivisione modelli</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>On Platform</source>
        <translation>Sul piano</translation>
    </message>
    <message>
        <source>On Platform Separately</source>
        <translation>Ognuno sul piano</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Inches-&gt;mm</source>
        <translation>Pollici-&gt;mm</translation>
    </message>
    <message>
        <source>mm-&gt;Inches</source>
        <translation>mm-&gt;Pollici</translation>
    </message>
    <message>
        <source>Maximun</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Start Cut</source>
        <translation>Avvia taglio</translation>
    </message>
    <message>
        <source>Use Right Extruder</source>
        <translation>Usa estrusore destro</translation>
    </message>
    <message>
        <source>Use Left Extruder</source>
        <translation>Usa estrusore sinistro</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Model Select</source>
        <translation>Selezione modello</translation>
    </message>
    <message>
        <source>Auto Supports</source>
        <translation>Supporti automatici</translation>
    </message>
    <message>
        <source>Clear Supports</source>
        <translation>Cancella supporti</translation>
    </message>
    <message>
        <source>Split Holes</source>
        <translation>Separa fori</translation>
    </message>
    <message>
        <source>Clear Holes</source>
        <translation>Cancella fori</translation>
    </message>
    <message>
        <source>Layer Operators</source>
        <translation>Operazioni sugli strati</translation>
    </message>
    <message>
        <source>Brackets Options</source>
        <translation>Opzioni piattaforma rialzata</translation>
    </message>
    <message>
        <source>Clear Posts</source>
        <translation>Cancella pilastri</translation>
    </message>
    <message>
        <source>Add/Delete</source>
        <translation>Aggiungi/Elimina</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fatto</translation>
    </message>
    <message>
        <source>Repair model</source>
        <translation>Ripara modello</translation>
    </message>
    <message>
        <source>Delete model</source>
        <translation>Elimina modello</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Save As New</source>
        <translation>Salva come nuovo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Save Configuration</source>
        <translation>Salva configurazione</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Cerca di nuovo</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>More Options &gt;&gt;</source>
        <translation>Altre opzioni &gt;&gt;</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Centre Model</source>
        <translation>Centra modello</translation>
    </message>
    <message>
        <source>Centre High Model</source>
        <translation>Centra modello alto</translation>
    </message>
    <message>
        <source>X Side</source>
        <translation>Lato X</translation>
    </message>
    <message>
        <source>Y Side</source>
        <translation>Lato Y</translation>
    </message>
    <message>
        <source>Draw With Mouse</source>
        <translation>Disegna con il mouse</translation>
    </message>
    <message>
        <source>Plane X</source>
        <translation>Piano X</translation>
    </message>
    <message>
        <source>Plane Y</source>
        <translation>Piano Y</translation>
    </message>
    <message>
        <source>Plane Z</source>
        <translation>Piano Z</translation>
    </message>
    <message>
        <source>Keep parts in place</source>
        <translation>Mantieni le parti in posizione</translation>
    </message>
    <message>
        <source>Estimated Print Time</source>
        <translation>Tempo di stampa stimato</translation>
    </message>
    <message>
        <source>Estimated Material</source>
        <translation>Materiale stimato</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Millilitre</source>
        <translation>Millilitri</translation>
    </message>
    <message>
        <source>Layer Count</source>
        <translation>Numero di strati</translation>
    </message>
    <message>
        <source>Bottom Layer Count</source>
        <translation>Numero di strati di base</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tempo di esposizione</translation>
    </message>
    <message>
        <source>Bottom Exposure Time</source>
        <translation>Tempo di esposizione di base</translation>
    </message>
    <message>
        <source>Machine Status</source>
        <translation>Stato della macchina</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Occupato</translation>
    </message>
    <message>
        <source>Preheat</source>
        <translation>Preriscaldamento</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>In stampa</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Homing</source>
        <translation>Azzeramento</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Avanzamento stampa</translation>
    </message>
    <message>
        <source>Print Controls</source>
        <translation>Controlli di stampa</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Cutting model...</source>
        <translation>Taglio del modello...</translation>
    </message>
    <message>
        <source>Spliting holes...</source>
        <translation>Separazione dei fori...</translation>
    </message>
    <message>
        <source>Generating support structures...</source>
        <translation>Generazione delle strutture di supporto...</translation>
    </message>
    <message>
        <source>Preprocessing for adding supports...</source>
        <translation>Preparazione all&apos;aggiunta dei supporti...</translation>
    </message>
    <message>
        <source>Extracting shells of selected models...</source>
        <translation>Estrazione dei gusci dei modelli selezionati...</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Caricamento del file</translation>
    </message>
    <message>
        <source>Saving file</source>
        <translation>Salvataggio del file</translation>
    </message>
    <message>
        <source>Streaming printing file...</source>
        <translation>Invio del file di stampa...</translation>
    </message>
    <message>
        <source>Slicing model...</source>
        <translation>Slicing del modello...</translation>
    </message>
    <message>
        <source>Repairing model...</source>
        <translation>Riparazione del modello...</translation>
    </message>
    <message>
        <source>Save success, </source>
        <translation>Salvataggio riuscito, </translation>
    </message>
    <message>
        <source>Slice success, </source>
        <translation>Slicing riuscito, </translation>
    </message>
    <message>
        <source>open the folder</source>
        <translation>apri la cartella</translation>
    </message>
    <message>
        <source>Connect Mode</source>
        <translation>Modalità di connessione</translation>
    </message>
    <message>
        <source>Select Machine</source>
        <translation>Seleziona macchina</translation>
    </message>
    <message>
        <source>Select Serial</source>
        <translation>Seleziona porta seriale</translation>
    </message>
    <message>
        <source>IP Address (port)</source>
        <translation>Indirizzo IP (porta)</translation>
    </message>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>I want to</source>
        <translation>Voglio</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Print When Slice Done</source>
        <translation>Stampa al termine dello slicing</translation>
    </message>
    <message>
        <source>Material Type</source>
        <translation>Tipo di materiale</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Enter a name for the new material</source>
        <translation>Inserisci un nome per il nuovo materiale</translation>
    </message>
    <message>
        <source>Layer Height</source>
        <translation>Altezza dello strato</translation>
    </message>
    <message>
        <source>Base Time</source>
        <translation>Tempo base</translation>
    </message>
    <message>
        <source>Attach Layer</source>
        <translation>Strati di adesione</translation>
    </message>
    <message>
        <source>Attach Time</source>
        <translation>Tempo di adesione</translation>
    </message>
    <message>
        <source>Gradual Time Layers</source>
        <translation>Strati di transizione</translation>
    </message>
    <message>
        <source>Size Adjust</source>
        <translation>Regolazione dimensioni</translation>
    </message>
    <message>
        <source>X Adjust</source>
        <translation>Regolazione X</translation>
    </message>
    <message>
        <source>Y Adjust</source>
        <translation>Regolazione Y</translation>
    </message>
    <message>
        <source>Outline Compensation</source>
        <translation>Compensazione contorno</translation>
    </message>
    <message>
        <source>Infill</source>
        <translation>Riempimento</translation>
    </message>
    <message>
        <source>Fill Density</source>
        <translation>Densità di riempimento</translation>
    </message>
    <message>
        <source>Shell Thickness</source>
        <translation>Spessore del guscio</translation>
    </message>
    <message>
        <source>Infill Thickness</source>
        <translation>Spessore del riempimento</translation>
    </message>
    <message>
        <source>Hollow Base</source>
        <translation>Base cava</translation>
    </message>
    <message>
        <source>Light Intensity</source>
        <translation>Intensità luminosa</translation>
    </message>
    <message>
        <source>Raft</source>
        <translation>Raft</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>Base Mode</source>
        <translation>Modalità base</translation>
    </message>
    <message>
        <source>Bevel Edge</source>
        <translation>Bordo smussato</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Projection of Models</source>
        <translation>Proiezione dei modelli</translation>
    </message>
    <message>
        <source>Thickness</source>
        <translation>Spessore</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Space Between Support And Model</source>
        <translation>Spazio tra supporto e modello</translation>
    </message>
    <message>
        <source>Engrave Model Name on Raft</source>
        <translation>Incidi il nome del modello sul raft</translation>
    </message>
    <message>
        <source>Supports Type</source>
        <translation>Tipo di supporto</translation>
    </message>
    <message>
        <source>Columnar</source>
        <translation>A colonna</translation>
    </message>
    <message>
        <source>Select Profile</source>
        <translation>Seleziona profilo</translation>
    </message>
    <message>
        <source>Enter a name for the new profile</source>
        <translation>Inserisci un nome per il nuovo profilo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Overhang Threshold</source>
        <translation>Soglia di sbalzo</translation>
    </message>
    <message>
        <source>Raise Height</source>
        <translation>Altezza di sollevamento</translation>
    </message>
    <message>
        <source>Cross Connection</source>
        <translation>Connessione incrociata</translation>
    </message>
    <message>
        <source>Y-shaped Connection</source>
        <translation>Connessione a Y</translation>
    </message>
    <message>
        <source>Post Size</source>
        <translation>Dimensione pilastri</translation>
    </message>
    <message>
        <source>Tip Diameter</source>
        <translation>Diametro punta</translation>
    </message>
    <message>
        <source>Tip Angle</source>
        <translation>Angolo punta</translation>
    </message>
    <message>
        <source>Post Diameter</source>
        <translation>Diametro pilastro</translation>
    </message>
    <message>
        <source>Post Space</source>
        <translation>Spaziatura pilastri</translation>
    </message>
    <message>
        <source>Base Diameter</source>
        <translation>Diametro base</translation>
    </message>
    <message>
        <source>Base Height</source>
        <translation>Altezza base</translation>
    </message>
    <message>
        <source>Trunk Size</source>
        <translation>Dimensione tronco</translation>
    </message>
    <message>
        <source>Trunk Diameter</source>
        <translation>Diametro tronco</translation>
    </message>
    <message>
        <source>Trunk Base Diameter</source>
        <translation>Diametro base tronco</translation>
    </message>
    <message>
        <source>Trunk Base Height</source>
        <translation>Altezza base tronco</translation>
    </message>
    <message>
        <source>Enable Tip Ball</source>
        <translation>Attiva sfera in punta</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Tip Ball Diameter</source>
        <translation>Diametro sfera</translation>
    </message>
    <message>
        <source>Bottom Support Only</source>
        <translation>Solo supporti inferiori</translation>
    </message>
    <message>
        <source>Bottom Thickness</source>
        <translation>Spessore inferiore</translation>
    </message>
    <message>
        <source>Exterior Only</source>
        <translation>Solo esterno</translation>
    </message>
    <message>
        <source>&lt;different values&gt;</source>
        <translation>&lt;valori diversi&gt;</translation>
    </message>
    <message>
        <source>Base Contect Number</source>
        <translation>Numero di contatti della base</translation>
    </message>
    <message>
        <source>Support Top</source>
        <translation>Parte superiore supporto</translation>
    </message>
    <message>
        <source>Support Middle</source>
        <translation>Parte centrale supporto</translation>
    </message>
    <message>
        <source>Support Bottom</source>
        <translation>Parte inferiore supporto</translation>
    </message>
    <message>
        <source>Support Base</source>
        <translation>Base supporto</translation>
    </message>
    <message>
        <source>Tip Length</source>
        <translation>Lunghezza punta</translation>
    </message>
    <message>
        <source>Bottom Diameter</source>
        <translation>Diametro inferiore</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>Piattaforma</translation>
    </message>
    <message>
        <source>Platform Height</source>
        <translation>Altezza piattaforma</translation>
    </message>
    <message>
        <source>Platform Thickness</source>
        <translation>Spessore piattaforma</translation>
    </message>
    <message>
        <source>Platform Shape</source>
        <translation>Forma piattaforma</translation>
    </message>
    <message>
        <source>Hexgon Hollow</source>
        <translation>Svuotamento esagonale</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Pilastro</translation>
    </message>
    <message>
        <source>Top Diameter</source>
        <translation>Diametro superiore</translation>
    </message>
    <message>
        <source>Top Height</source>
        <translation>Altezza superiore</translation>
    </message>
    <message>
        <source>Bottom Height</source>
        <translation>Altezza inferiore</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Cilindro</translation>
    </message>
    <message>
        <source>Frustum</source>
        <translation>Tronco di cono</translation>
    </message>
    <message>
        <source>Cuboid</source>
        <translation>Parallelepipedo</translation>
    </message>
    <message>
        <source>Hole Depth</source>
        <translation>Profondità foro</translation>
    </message>
    <message>
        <source>Hole Diameter</source>
        <translation>Diametro foro</translation>
    </message>
    <message>
        <source>Hole Size</source>
        <translation>Dimensione foro</translation>
    </message>
    <message>
        <source>Restrict Hole Direction</source>
        <translation>Limita direzione foro</translation>
    </message>
    <message>
        <source>Hole Direction</source>
        <translation>Direzione foro</translation>
    </message>
    <message>
        <source>Not Restricted</source>
        <translation>Non limitata</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>X-Axis</source>
        <translation>Asse X</translation>
    </message>
    <message>
        <source>Y-Axis</source>
        <translation>Asse Y</translation>
    </message>
    <message>
        <source>Keep subtracted parts</source>
        <translation>Mantieni le parti sottratte</translation>
    </message>
    <message>
        <source>Precision</source>
        <translation>Precisione</translation>
    </message>
    <message>
        <source>Add New Layer</source>
        <translation>Aggiungi nuovo strato</translation>
    </message>
    <message>
        <source>Delete Current Layer</source>
        <translation>Elimina strato corrente</translation>
    </message>
    <message>
        <source>Copy Current Layer</source>
        <translation>Copia strato corrente</translation>
    </message>
    <message>
        <source>Add/Delete Layer Height</source>
        <translation>Aggiungi/elimina altezza strato</translation>
    </message>
    <message>
        <source>Add Layer Height</source>
        <translation>Aggiungi altezza strato</translation>
    </message>
    <message>
        <source>Delete Layer Height</source>
        <translation>Elimina altezza strato</translation>
    </message>
    <message>
        <source>Auto layout newly-imported model</source>
        <translation>Disponi automaticamente i modelli importati</translation>
    </message>
    <message>
        <source>Merge newly-imported project file</source>
        <translation>Unisci il progetto importato</translation>
    </message>
    <message>
        <source>Check for Updates after start up</source>
        <translation>Verifica aggiornamenti all&apos;avvio</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccolo</translation>
    </message>
    <message>
        <source>SVG Render Mode</source>
        <translation>Modalità di rendering SVG</translation>
    </message>
    <message>
        <source>Precise</source>
        <translation>Preciso</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Fast Multiplier</source>
        <translation>Moltiplicatore veloce</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Bits</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>Copyright 2026 Lumivexaline. All rights reserved.</source>
        <translation>Copyright 2026 Lumivexaline. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Change Logs</source>
        <translation>Registro delle modifiche</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Suggestion</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>Feedback Content</source>
        <translation>Contenuto del feedback</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Allegati</translation>
    </message>
    <message>
        <source>Send log files</source>
        <translation>Invia file di log</translation>
    </message>
    <message>
        <source>Your Email</source>
        <translation>La tua email</translation>
    </message>
    <message>
        <source>Choose attached files</source>
        <translation>Scegli i file da allegare</translation>
    </message>
    <message>
        <source>Sending feedback now...</source>
        <translation>Invio del feedback in corso...</translation>
    </message>
    <message>
        <source>Checking network connection...</source>
        <translation>Verifica della connessione di rete...</translation>
    </message>
    <message>
        <source>Checking for Updates...</source>
        <translation>Ricerca di aggiornamenti...</translation>
    </message>
    <message>
        <source>Don&apos;t show this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Strati</translation>
    </message>
    <message>
        <source>Please select the machine type first. You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Seleziona prima il tipo di macchina. Puoi cambiarlo da [Stampa]-&gt;[Tipo di macchina] nella barra dei menu.</translation>
    </message>
    <message>
        <source>No Models Selected, Select a Model to Edit It.</source>
        <translation>Nessun modello selezionato. Seleziona un modello per modificarlo.</translation>
    </message>
    <message>
        <source>Surface to Platform</source>
        <translation>Faccia sul piano</translation>
    </message>
    <message>
        <source>Rotate Separately</source>
        <translation>Ruota separatamente</translation>
    </message>
    <message>
        <source>Space Between Models</source>
        <translation>Spazio tra i modelli</translation>
    </message>
    <message>
        <source>Place taller models in the middle</source>
        <translation>Posiziona al centro i modelli più alti</translation>
    </message>
    <message>
        <source>Uniform Scaling</source>
        <translation>Scala uniforme</translation>
    </message>
    <message>
        <source>Something went wrong during generating supports!</source>
        <translation>Si è verificato un errore durante la generazione dei supporti!</translation>
    </message>
    <message>
        <source>The parameter of &quot;Raise Height&quot; has been modified. The existing support needs to be deleted before supporting automatically. Do you want to continue?</source>
        <translation>Il parametro «Altezza di sollevamento» è stato modificato. I supporti esistenti devono essere eliminati prima della generazione automatica. Continuare?</translation>
    </message>
    <message>
        <source>An error occurred while accessing the server.</source>
        <translation>Si è verificato un errore durante l&apos;accesso al server.</translation>
    </message>
    <message>
        <source>Once cleared, you cannot undo or redo the previous steps. Are you sure to clear undo stack?</source>
        <translation>Dopo lo svuotamento non potrai annullare né ripetere i passaggi precedenti. Svuotare davvero la cronologia annullamenti?</translation>
    </message>
    <message>
        <source>Do you want to abort printing?</source>
        <translation>Interrompere la stampa?</translation>
    </message>
    <message>
        <source>Saving file task is in progress, do you want to abort it?</source>
        <translation>Salvataggio del file in corso. Interromperlo?</translation>
    </message>
    <message>
        <source>Slice task is in progress, do you want to abort it?</source>
        <translation>Slicing in corso. Interromperlo?</translation>
    </message>
    <message>
        <source>Print task is in progress, do you want to abort it?</source>
        <translation>Stampa in corso. Interromperla?</translation>
    </message>
    <message>
        <source>Do you want to disconnect machine?</source>
        <translation>Disconnettere la macchina?</translation>
    </message>
    <message>
        <source>If the model holes extracts shell successfully, the holes will be removed. Are you sure you would do that?</source>
        <translation>Se l&apos;estrazione del guscio del modello con fori riesce, i fori verranno rimossi. Procedere?</translation>
    </message>
    <message>
        <source>The file %1 already exists. Do you want to overwrite it?</source>
        <translation>Il file %1 esiste già. Sovrascriverlo?</translation>
    </message>
    <message>
        <source>If the model with holes information is saved as %1, the part will be saved without the holes information. Are you sure you would do that?</source>
        <translation>Se il modello con informazioni sui fori viene salvato come %1, la parte verrà salvata senza tali informazioni. Procedere?</translation>
    </message>
    <message>
        <source>If the model with supports is saved as %1, Lumivexaline will not able to distinguish between the original model and the support after being reloaded, which may decrease the printing quality. Are you sure you would do that?</source>
        <translation>Se il modello con supporti viene salvato come %1, dopo il ricaricamento Lumivexaline non potrà distinguere il modello originale dai supporti, con possibile calo della qualità di stampa. Procedere?</translation>
    </message>
    <message>
        <source>Are you Sure to remove material &quot;%1&quot;?</source>
        <translation>Rimuovere il materiale «%1»?</translation>
    </message>
    <message>
        <source>Are you Sure to remove profile &quot;%1&quot;?</source>
        <translation>Rimuovere il profilo «%1»?</translation>
    </message>
    <message>
        <source>Network error!</source>
        <translation>Errore di rete!</translation>
    </message>
    <message>
        <source>Connect failed!</source>
        <translation>Connessione non riuscita!</translation>
    </message>
    <message>
        <source>Something went wrong during Cutting model!</source>
        <translation>Si è verificato un errore durante il taglio del modello!</translation>
    </message>
    <message>
        <source>The name length of %1 reaches the 36-byte limit, please shorten the length and reload the file before printing.</source>
        <translation>Il nome di %1 raggiunge il limite di 36 byte. Accorcialo e ricarica il file prima di stampare.</translation>
    </message>
    <message>
        <source>The file name is over 36 bytes to send to 3D printer by USB or Wi-Fi connection. shorten the name to %1?</source>
        <translation>Il nome del file supera i 36 byte e non può essere inviato alla stampante 3D via USB o Wi-Fi. Accorciare il nome in %1?</translation>
    </message>
    <message>
        <source>The printing file is out of the print range, the printer cannot print it. </source>
        <translation>Il file di stampa è fuori dall&apos;area di stampa, la stampante non può stamparlo. </translation>
    </message>
    <message>
        <source>This SVG file is too complicated and have been automatically simplified to avoid display stuttering and excessive memory footprint. If needed, you can change the display precision in SVG options.</source>
        <translation>Questo file SVG è troppo complesso ed è stato semplificato automaticamente per evitare scatti di visualizzazione e un uso eccessivo della memoria. Se necessario, puoi modificare la precisione di visualizzazione nelle opzioni SVG.</translation>
    </message>
    <message>
        <source>Invalid material name entered.</source>
        <translation>Il nome del materiale non è valido.</translation>
    </message>
    <message>
        <source>Invalid profile name entered.</source>
        <translation>Il nome del profilo non è valido.</translation>
    </message>
    <message>
        <source>Load file failed</source>
        <translation>Caricamento del file non riuscito</translation>
    </message>
    <message>
        <source>Not support open multiple files once a time, except that file type is STL or OBJ or 3MF or SLC.</source>
        <translation>Non è possibile aprire più file alla volta, tranne file STL, OBJ, 3MF o SLC.</translation>
    </message>
    <message>
        <source>Machine is busy, pending...</source>
        <translation>La macchina è occupata, attendere...</translation>
    </message>
    <message>
        <source>Somthing went wrong during Spliting Holes!</source>
        <translation>Si è verificato un errore durante la separazione dei fori!</translation>
    </message>
    <message>
        <source>A material with this name already exists.</source>
        <translation>Esiste già un materiale con questo nome.</translation>
    </message>
    <message>
        <source>Errors has occured to the model. You can</source>
        <translation>Il modello contiene errori. Puoi</translation>
    </message>
    <message>
        <source>Model is out of print maximum size after size adjusting , do you want to continue slicing?</source>
        <translation>Dopo la regolazione delle dimensioni il modello supera la dimensione massima di stampa. Continuare lo slicing?</translation>
    </message>
    <message>
        <source>This model is off the platform, do you want to put it on the platform?</source>
        <translation>Questo modello non è sul piano. Posizionarlo sul piano?</translation>
    </message>
    <message>
        <source>Models are off the platform, do you want to continue slicing?</source>
        <translation>Alcuni modelli sono fuori dal piano. Continuare lo slicing?</translation>
    </message>
    <message>
        <source>Over-heighted after adding raft, are you sure to continue slicing?</source>
        <translation>Dopo l&apos;aggiunta del raft il modello è troppo alto. Continuare comunque lo slicing?</translation>
    </message>
    <message>
        <source>No available cut plane. Draw a plane with your mouse first and then use the Cut function.</source>
        <translation>Nessun piano di taglio disponibile. Disegna prima un piano con il mouse, poi usa la funzione Taglia.</translation>
    </message>
    <message>
        <source>No machine available.</source>
        <translation>Nessuna macchina disponibile.</translation>
    </message>
    <message>
        <source>File missing or can&apos;t find any application to open the %1 file.</source>
        <translation>File mancante o nessuna applicazione trovata per aprire il file %1.</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Memoria insufficiente!</translation>
    </message>
    <message>
        <source>Out of memory! You can have a try by clicking [Edit]--[Clear Undo-Stack] to release memory.</source>
        <translation>Memoria insufficiente! Prova a liberare memoria con [Modifica]--[Svuota cronologia annullamenti].</translation>
    </message>
    <message>
        <source>A profile with this name already exists.</source>
        <translation>Esiste già un profilo con questo nome.</translation>
    </message>
    <message>
        <source>Whether to delete the added support before supporting automatically?</source>
        <translation>Eliminare i supporti aggiunti prima della generazione automatica?</translation>
    </message>
    <message>
        <source>Save changes to this file before closing?</source>
        <translation>Salvare le modifiche a questo file prima di chiudere?</translation>
    </message>
    <message>
        <source>Save supports to this file now?</source>
        <translation>Salvare ora i supporti in questo file?</translation>
    </message>
    <message>
        <source>The model has been repaired.</source>
        <translation>Il modello è stato riparato.</translation>
    </message>
    <message>
        <source>An error occurs when preprocessing for adding supports.</source>
        <translation>Si è verificato un errore durante la preparazione all&apos;aggiunta dei supporti.</translation>
    </message>
    <message>
        <source>An error occurs when extracting shells of selected models.</source>
        <translation>Si è verificato un errore durante l&apos;estrazione dei gusci dei modelli selezionati.</translation>
    </message>
    <message>
        <source>Failed to remove file %1. Try again with a different file name.</source>
        <translation>Impossibile rimuovere il file %1. Riprova con un altro nome di file.</translation>
    </message>
    <message>
        <source>Something went wrong during repairing model!</source>
        <translation>Si è verificato un errore durante la riparazione del modello!</translation>
    </message>
    <message>
        <source>Save file failed</source>
        <translation>Salvataggio del file non riuscito</translation>
    </message>
    <message>
        <source>There&apos;s nothing in scene, load a model and click Print again.</source>
        <translation>La scena è vuota. Carica un modello e fai di nuovo clic su Stampa.</translation>
    </message>
    <message>
        <source>Something went wrong during sending printing file!</source>
        <translation>Si è verificato un errore durante l&apos;invio del file di stampa!</translation>
    </message>
    <message>
        <source>Something went wrong during slicing!</source>
        <translation>Si è verificato un errore durante lo slicing!</translation>
    </message>
    <message>
        <source>You are running the latest version of Lumivexaline.</source>
        <translation>Stai usando la versione più recente di Lumivexaline.</translation>
    </message>
    <message>
        <source>A new version of Lumivexaline is available, would you like to download?</source>
        <translation>È disponibile una nuova versione di Lumivexaline. Scaricarla?</translation>
    </message>
    <message>
        <source>Support structures generation finished.</source>
        <translation>Generazione delle strutture di supporto completata.</translation>
    </message>
    <message>
        <source>Last task is in progress, pending...</source>
        <translation>L&apos;operazione precedente è in corso, attendere...</translation>
    </message>
    <message>
        <source>Printer&apos;s TF card is out of space.</source>
        <translation>La scheda TF della stampante è piena.</translation>
    </message>
    <message>
        <source>Unknown error!</source>
        <translation>Errore sconosciuto!</translation>
    </message>
    <message>
        <source>The VGA card can only support old versions of OpenGL. You are suggested updating the driver so that it can support OpenGL 2.1 or above.</source>
        <translation>La scheda grafica supporta solo versioni obsolete di OpenGL. Si consiglia di aggiornare il driver per supportare OpenGL 2.1 o superiore.</translation>
    </message>
    <message>
        <source>Modle with supports cannot support function of Surface to Platform.</source>
        <translation>La funzione «Faccia sul piano» non è disponibile per un modello con supporti.</translation>
    </message>
    <message>
        <source>Shell extraction succeed!</source>
        <translation>Estrazione del guscio riuscita!</translation>
    </message>
    <message>
        <source>Profile import success!</source>
        <translation>Profilo importato correttamente!</translation>
    </message>
    <message>
        <source>Profile import fail!</source>
        <translation>Importazione del profilo non riuscita!</translation>
    </message>
    <message>
        <source>Feedback title can not be blank.</source>
        <translation>Il titolo del feedback non può essere vuoto.</translation>
    </message>
    <message>
        <source>Feedback content can not be blank.</source>
        <translation>Il contenuto del feedback non può essere vuoto.</translation>
    </message>
    <message>
        <source>Feedback title is too long, can not exceed %1 byte.</source>
        <translation>Il titolo del feedback è troppo lungo: massimo %1 byte.</translation>
    </message>
    <message>
        <source>Feedback content is too long, can not exceed %1 byte.</source>
        <translation>Il contenuto del feedback è troppo lungo: massimo %1 byte.</translation>
    </message>
    <message>
        <source>Can not attach more than %1 file.</source>
        <translation>Non è possibile allegare più di %1 file.</translation>
    </message>
    <message>
        <source>Size of attached file can not exceed %1M.</source>
        <translation>Un file allegato non può superare %1 MB.</translation>
    </message>
    <message>
        <source>Errors occurred while sending feedback.</source>
        <translation>Si sono verificati errori durante l&apos;invio del feedback.</translation>
    </message>
    <message>
        <source>Thank you for your valuable suggestion, we will make improvements according to your suggestion.</source>
        <translation>Grazie per il tuo prezioso suggerimento: ne terremo conto per migliorare.</translation>
    </message>
    <message>
        <source>Are you sure to terminate sending feedback?</source>
        <translation>Interrompere l&apos;invio del feedback?</translation>
    </message>
    <message>
        <source>You can change the machine type via [Print]-&gt;[Machine Type] on the menu bar.</source>
        <translation>Puoi cambiare il tipo di macchina da [Stampa]-&gt;[Tipo di macchina] nella barra dei menu.</translation>
    </message>
    <message>
        <source>Double click surface to touch build platform.</source>
        <translation>Fai doppio clic su una faccia per appoggiarla sul piano di stampa.</translation>
    </message>
    <message>
        <source>Select this option to make each model rotate about its center.</source>
        <translation>Seleziona questa opzione per far ruotare ogni modello attorno al proprio centro.</translation>
    </message>
    <message>
        <source>The file %1 is of a type that cannot be opened here.</source>
        <translation>Il file %1 è di un tipo che non può essere aperto qui.</translation>
    </message>
    <message>
        <source>This machine does not take %1 files: the print file is written as %2.</source>
        <translation>Questa macchina non accetta file %1: il file di stampa viene scritto come %2.</translation>
    </message>
    <message>
        <source>The file %1 holds %2 of the %3 triangles its header promises; only these were opened.</source>
        <translation>Il file %1 contiene %2 dei %3 triangoli indicati nell&apos;intestazione; sono stati aperti solo questi.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 objects, more than can be opened.</source>
        <translation>Il file %1 contiene più di %2 oggetti, più di quanti se ne possano aprire.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 triangles, more than can be opened.</source>
        <translation>Il file %1 contiene più di %2 triangoli, più di quanti se ne possano aprire.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a model file of its kind.</source>
        <translation>Il file %1 è danneggiato o non è un file di modello del suo tipo.</translation>
    </message>
    <message>
        <source>The model is not fully repaired. Left: %1 open edges, %2 loose faces, %3 edges shared by more than two faces or by faces facing opposite ways.</source>
        <translation>Il modello non è completamente riparato. Restano: %1 spigoli aperti, %2 facce isolate, %3 spigoli condivisi da più di due facce o da facce con orientamento opposto.</translation>
    </message>
    <message>
        <source>No update server is configured, so updates cannot be checked.</source>
        <translation>Nessun server di aggiornamento configurato: impossibile verificare gli aggiornamenti.</translation>
    </message>
    <message>
        <source>No feedback mail account is configured, so feedback cannot be sent.</source>
        <translation>Nessun account di posta per il feedback configurato: impossibile inviare il feedback.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 entries, more than can be opened.</source>
        <translation>Il file %1 contiene più di %2 voci, più di quante se ne possano aprire.</translation>
    </message>
    <message>
        <source>The file %1 holds no surface: none of its faces covers an area, so there is nothing to show or print.</source>
        <translation>Il file %1 non contiene alcuna superficie: nessuna delle sue facce copre un&apos;area, quindi non c&apos;è nulla da mostrare o stampare.</translation>
    </message>
    <message>
        <source>The file %1 holds a part larger than %2 bytes, more than can be opened.</source>
        <translation>Il file %1 contiene una parte più grande di %2 byte, più di quanto si possa aprire.</translation>
    </message>
    <message>
        <source>The file %1 holds a text or tag longer than %2 characters, more than can be opened.</source>
        <translation>Il file %1 contiene un testo o un tag più lungo di %2 caratteri, più di quanto si possa aprire.</translation>
    </message>
    <message>
        <source>The file %1 lies beyond the range that can be checked: a corner is more than %2 mm from the origin, so whether its model is closed is not known.</source>
        <translation>Il file %1 si trova oltre l&apos;intervallo verificabile: un vertice dista più di %2 mm dall&apos;origine, quindi non si sa se il suo modello è chiuso.</translation>
    </message>
    <message>
        <source>The file %1 places parts in parts more than %2 levels deep, more than can be opened.</source>
        <translation>Il file %1 colloca parti dentro parti per più di %2 livelli, più di quanto si possa aprire.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 characters besides its models, more than can be opened.</source>
        <translation>Il file %1 contiene più di %2 caratteri oltre ai suoi modelli, più di quanto si possa aprire.</translation>
    </message>
    <message>
        <source>The file %1 holds more than %2 vertices, more than its triangles can use; it is not opened.</source>
        <translation>Il file %1 contiene più di %2 vertici, più di quanti i suoi triangoli ne possano usare; non viene aperto.</translation>
    </message>
    <message>
        <source>The file %1 places a model beyond the range of coordinates that can be shown; it is not opened.</source>
        <translation>Il file %1 colloca un modello oltre l&apos;intervallo di coordinate che si può mostrare; non viene aperto.</translation>
    </message>
    <message>
        <source>The file %1 holds a document type declaration, which its format does not allow; it is not opened.</source>
        <translation>Il file %1 contiene una dichiarazione di tipo di documento, che il suo formato non consente; non viene aperto.</translation>
    </message>
    <message>
        <source>The file %1 is written in an encoding other than UTF-8 or UTF-16; it is not opened.</source>
        <translation>Il file %1 è scritto in una codifica diversa da UTF-8 o UTF-16; non viene aperto.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: the temporary folder %2 cannot hold the copy it is read through (%3).</source>
        <translation>Impossibile leggere il file %1: la cartella temporanea %2 non può contenere la copia tramite cui viene letto (%3).</translation>
    </message>
    <message>
        <source>The file %1 is too large to be read: its models take more than %2 bytes as they are read; it is not opened.</source>
        <translation>Il file %1 è troppo grande per essere letto: i suoi modelli occupano più di %2 byte in lettura; non viene aperto.</translation>
    </message>
    <message>
        <source>The temporary file %1 could not be written: %2</source>
        <translation>Impossibile scrivere il file temporaneo %1: %2</translation>
    </message>
</context>
<context>
    <name>gcode</name>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>material</name>
    <message>
        <source>Standard Grey</source>
        <translation>Grigio standard</translation>
    </message>
    <message>
        <source>Standard White</source>
        <translation>Bianco standard</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Grigio resistente</translation>
    </message>
    <message>
        <source>Standard Black</source>
        <translation>Nero standard</translation>
    </message>
    <message>
        <source>Standard Clear</source>
        <translation>Trasparente standard</translation>
    </message>
    <message>
        <source>Standard Beige</source>
        <translation>Beige standard</translation>
    </message>
    <message>
        <source>Standard Blue</source>
        <translation>Blu standard</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Grigio alta definizione</translation>
    </message>
    <message>
        <source>High Detail White</source>
        <translation>Bianco alta definizione</translation>
    </message>
    <message>
        <source>Water Washable Grey</source>
        <translation>Grigio lavabile in acqua</translation>
    </message>
    <message>
        <source>Water Washable White</source>
        <translation>Bianco lavabile in acqua</translation>
    </message>
    <message>
        <source>Water Washable Black</source>
        <translation>Nero lavabile in acqua</translation>
    </message>
    <message>
        <source>Flexible Black</source>
        <translation>Nero flessibile</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Cera calcinabile</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Verde calcinabile</translation>
    </message>
    <message>
        <source>Elastic Clear</source>
        <translation>Trasparente elastico</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Beige modello dentale</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Grigio modello dentale</translation>
    </message>
    <message>
        <source>Dental Gingiva Pink</source>
        <translation>Rosa gengiva dentale</translation>
    </message>
    <message>
        <source>Dental Tray Blue</source>
        <translation>Blu portaimpronte dentale</translation>
    </message>
    <message>
        <source>Dental Guide Clear</source>
        <translation>Trasparente guida dentale</translation>
    </message>
    <message>
        <source>Dental Cast Orange</source>
        <translation>Arancio fusione dentale</translation>
    </message>
    <message>
        <source>ABS-Like Grey</source>
        <translation>Grigio tipo ABS</translation>
    </message>
    <message>
        <source>ABS-Like White</source>
        <translation>Bianco tipo ABS</translation>
    </message>
    <message>
        <source>ABS-Like Black</source>
        <translation>Nero tipo ABS</translation>
    </message>
    <message>
        <source>High Temperature Amber</source>
        <translation>Ambra alta temperatura</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Rosso fusione gioielleria</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Viola fusione gioielleria</translation>
    </message>
    <message>
        <source>Engineering Tough White</source>
        <translation>Bianco tecnico resistente</translation>
    </message>
    <message>
        <source>Engineering Durable Grey</source>
        <translation>Grigio tecnico durevole</translation>
    </message>
    <message>
        <source>Plant-Based Green</source>
        <translation>Verde di origine vegetale</translation>
    </message>
    <message>
        <source>Plant-Based Beige</source>
        <translation>Beige di origine vegetale</translation>
    </message>
    <message>
        <source>Skin Tone</source>
        <translation>Tonalità pelle</translation>
    </message>
    <message>
        <source>Universal Grey</source>
        <translation>Grigio universale</translation>
    </message>
    <message>
        <source>Universal White</source>
        <translation>Bianco universale</translation>
    </message>
    <message>
        <source>Universal Black</source>
        <translation>Nero universale</translation>
    </message>
    <message>
        <source>Universal Clear</source>
        <translation>Trasparente universale</translation>
    </message>
    <message>
        <source>Universal Blue</source>
        <translation>Blu universale</translation>
    </message>
    <message>
        <source>Universal Red</source>
        <translation>Rosso universale</translation>
    </message>
    <message>
        <source>Universal Yellow</source>
        <translation>Giallo universale</translation>
    </message>
    <message>
        <source>Universal Green</source>
        <translation>Verde universale</translation>
    </message>
    <message>
        <source>Rapid Grey</source>
        <translation>Grigio rapido</translation>
    </message>
    <message>
        <source>Rapid White</source>
        <translation>Bianco rapido</translation>
    </message>
    <message>
        <source>Tough Black</source>
        <translation>Nero resistente</translation>
    </message>
    <message>
        <source>Precision Grey</source>
        <translation>Grigio precisione</translation>
    </message>
    <message>
        <source>Precision Beige</source>
        <translation>Beige precisione</translation>
    </message>
    <message>
        <source>Precision Clear</source>
        <translation>Trasparente precisione</translation>
    </message>
    <message>
        <source>[Custom Material]</source>
        <translation>[Materiale personalizzato]</translation>
    </message>
</context>
<context>
    <name>raft</name>
    <message>
        <source>Margin</source>
        <translation>Margine</translation>
    </message>
</context>
<context>
    <name>resolution</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Dental Model Beige</source>
        <translation>Beige modello dentale</translation>
    </message>
    <message>
        <source>Dental Model Grey</source>
        <translation>Grigio modello dentale</translation>
    </message>
    <message>
        <source>Castable Wax</source>
        <translation>Cera calcinabile</translation>
    </message>
    <message>
        <source>Castable Green</source>
        <translation>Verde calcinabile</translation>
    </message>
    <message>
        <source>High Detail Grey</source>
        <translation>Grigio alta definizione</translation>
    </message>
    <message>
        <source>Tough Grey</source>
        <translation>Grigio resistente</translation>
    </message>
    <message>
        <source>Jewelry Cast Red</source>
        <translation>Rosso fusione gioielleria</translation>
    </message>
    <message>
        <source>Jewelry Cast Purple</source>
        <translation>Viola fusione gioielleria</translation>
    </message>
</context>
<context>
    <name>tip</name>
    <message>
        <source>After finished cutting,the new model will be in their original position,
won&apos;t be shifted automatically anymore.</source>
        <translation>Dopo il taglio, i nuovi modelli restano nella posizione originale
e non vengono più spostati automaticamente.</translation>
    </message>
    <message>
        <source>Unsupported File Type</source>
        <translation>Tipo di file non supportato</translation>
    </message>
    <message>
        <source>Hold Ctrl key and click-drag mouse left to add Cross Connection or Inclined Support.</source>
        <translation>Tieni premuto Ctrl e trascina con il tasto sinistro per aggiungere una connessione incrociata o un supporto inclinato.</translation>
    </message>
    <message>
        <source>Press Ctrl button and mouse left to delete support in region selection.</source>
        <translation>Tieni premuti Ctrl e il tasto sinistro per eliminare i supporti nell&apos;area selezionata.</translation>
    </message>
    <message>
        <source>Click mouse left to select supports need editing (hold Ctrl to do multi selection),
click mouse right to edit selected supports.</source>
        <translation>Fai clic con il tasto sinistro per selezionare i supporti da modificare (Ctrl per la selezione multipla),
fai clic con il tasto destro per modificare i supporti selezionati.</translation>
    </message>
    <message>
        <source>Only add Auto Supports or do Clear Supports to the selected model.</source>
        <translation>Applica Supporti automatici o Cancella supporti solo al modello selezionato.</translation>
    </message>
    <message>
        <source>Used to ensure areas for generating supports on the model surface,
when value is higher, smaller angles of model surface in vertical
direction would not add supports.</source>
        <translation>Determina le aree della superficie del modello in cui generare supporti;
più alto è il valore, più superfici poco inclinate rispetto alla
verticale restano senza supporti.</translation>
    </message>
    <message>
        <source>The diameter size of support and model contact part. The bigger
diameter the stronger support, and the harder to remove.</source>
        <translation>Diametro della parte di contatto tra supporto e modello. Più grande è
il diametro, più robusto è il supporto e più difficile da rimuovere.</translation>
    </message>
    <message>
        <source>The angle between tip slope and the vertical direction, a smaller
angle makes a longer tip.</source>
        <translation>Angolo tra la pendenza della punta e la verticale; un angolo più
piccolo dà una punta più lunga.</translation>
    </message>
    <message>
        <source>The diameter of support post, the larger the diameter of supporting
the stronger it will be, the more difficult to remove.</source>
        <translation>Diametro del pilastro di supporto; più è grande, più il supporto
è robusto e difficile da rimuovere.</translation>
    </message>
    <message>
        <source>The diameter of the bottom post, the larger the base diameter the
easier supports stick to the built plate, the more difficult to remove.</source>
        <translation>Diametro della base del pilastro; più è grande, meglio i supporti aderiscono
al piano, ma più sono difficili da rimuovere.</translation>
    </message>
    <message>
        <source>The height of the support at the bottom of the bold part, the higher the
base height, the stronger support bottom, the more difficult to remove.</source>
        <translation>Altezza della parte rinforzata alla base del supporto; più alta è la
base, più robusta è la parte inferiore e più difficile da rimuovere.</translation>
    </message>
    <message>
        <source>The spacing among posts, the smaller the value the closer the posts.</source>
        <translation>Spaziatura tra i pilastri; più piccolo è il valore, più i pilastri sono vicini.</translation>
    </message>
    <message>
        <source>Put the model to the entered Raise Height, then generate Auto Supports.
0 means not changing model position.</source>
        <translation>Solleva il modello all&apos;altezza di sollevamento indicata, poi genera i supporti automatici.
0 significa che la posizione del modello non cambia.</translation>
    </message>
    <message>
        <source>Connect the adjacent supports with a slash to get a stronger and more stable effect.</source>
        <translation>Collega i supporti adiacenti con un tirante obliquo per una maggiore robustezza e stabilità.</translation>
    </message>
    <message>
        <source>Connect part of support points with two supports nearby, no more independent
supports exist, thus reducing inner support and saving filament.</source>
        <translation>Collega parte dei punti di supporto a due supporti vicini, così non restano supporti
isolati; si riducono i supporti interni e si risparmia resina.</translation>
    </message>
    <message>
        <source>Add a sphere ball at the end of support where support has contact with
model, making it more solid to connect support and model.</source>
        <translation>Aggiunge una sfera all&apos;estremità del supporto a contatto con il
modello, per un collegamento più solido tra supporto e modello.</translation>
    </message>
    <message>
        <source>Bigger size in ball diameter make it more solid to connect support and
model but harder to remove the ball support after printing.</source>
        <translation>Una sfera più grande collega più saldamente supporto e
modello, ma è più difficile da rimuovere dopo la stampa.</translation>
    </message>
    <message>
        <source>Only generate supports automatically at the bottom of the model.</source>
        <translation>Genera supporti automatici solo nella parte inferiore del modello.</translation>
    </message>
    <message>
        <source>Determine which parts of model belong to the bottom, in which thickness
range will generate Auto Supports.</source>
        <translation>Determina quali parti del modello appartengono al fondo, cioè in quale
intervallo di spessore vengono generati i supporti automatici.</translation>
    </message>
    <message>
        <source>Generate supports which can contact with build plate only.</source>
        <translation>Genera solo supporti che poggiano sul piano di stampa.</translation>
    </message>
    <message>
        <source>The length of tip slope.</source>
        <translation>Lunghezza della pendenza della punta.</translation>
    </message>
    <message>
        <source>The contact point numbers for inner support&apos;s bottom.</source>
        <translation>Numero di punti di contatto alla base dei supporti interni.</translation>
    </message>
    <message>
        <source>Setting variable layer height and ratio in specified Z-axis height, which all can be modified
by right click the model layer height column and add or delete variable layer height.</source>
        <translation>Imposta altezza strato variabile e rapporto ad altezze Z specifiche; tutto è modificabile
con un clic destro sulla colonna delle altezze strato del modello, per aggiungere o eliminare altezze variabili.</translation>
    </message>
    <message>
        <source>Set the ratio of the variable layer height relative to the base layer height,
which is set in the Expert Mode dialog box.</source>
        <translation>Imposta il rapporto tra altezza strato variabile e altezza strato di base,
definita nella finestra della modalità Esperto.</translation>
    </message>
    <message>
        <source>Add setting of variable layer height and ratio in specified model height.</source>
        <translation>Aggiunge un&apos;altezza strato variabile e il rapporto all&apos;altezza del modello indicata.</translation>
    </message>
    <message>
        <source>Delete setting of variable layer height and ratio in specified model height.</source>
        <translation>Elimina l&apos;altezza strato variabile e il rapporto all&apos;altezza del modello indicata.</translation>
    </message>
</context>
<context>
    <name>url</name>
    <message>
        <source>&lt;a href=&quot;https://www.lumivexaline.com&quot;&gt;www.lumivexaline.com&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.lumivexaline.com&quot;&gt;www.lumivexaline.com&lt;/a&gt;</translation>
    </message>
</context>
</TS>
