<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBramlet</name>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AdminNeededWidget</name>
    <message>
        <source>00003</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>Consentire a questo utente di usare il diffusore</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>Questo utente non può aprire la porta seriale del diffusore e su questo computer non è installato alcun programma di supporto che possa consentirlo. Eseguire una delle operazioni seguenti in un terminale, quindi scegliere «Controlla di nuovo».</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>Installare la regola di accesso del diffusore dalla cartella dei sorgenti (sudo chiede la password), quindi scollegare il diffusore e ricollegarlo:</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>Oppure aggiungere questo utente al gruppo «dialout», quindi uscire e accedere di nuovo:</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>La porta seriale del diffusore rifiuta ancora questo utente. Eseguire uno dei comandi precedenti, quindi scegliere «Controlla di nuovo».</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>Controlla di nuovo</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>Comando che installa la regola di accesso</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>Comando che aggiunge questo utente al gruppo dialout</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>Copia il comando che installa la regola di accesso</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>Copia il comando che aggiunge questo utente al gruppo dialout</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>Il comando è stato copiato.</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>Per connettersi manualmente, immettere qui sotto le impostazioni di rete IP.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>Assegnazione IP automatica</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>Assegnazione IP statica</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>IP del gateway:</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1:</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>Formato non valido</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2:</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>Server proxy:</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>Porta proxy:</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>Immettere un indirizzo come 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>Immettere una subnet mask come 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>Questo è l'indirizzo della rete stessa</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>Questo è l'indirizzo di broadcast della rete</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>Il gateway deve trovarsi nella stessa sottorete</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>Il gateway non può essere l'indirizzo del diffusore</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>Immettere un nome di server o un indirizzo, senza http:// né spazi</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>Immettere una porta da 1 a 65535</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>Verrà inviato: assegnazione IP automatica (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>Verrà inviato: IP %1, maschera %2, gateway %3, DNS %4, %5, proxy %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>Verrà inviato: IP %1, maschera %2, gateway %3, DNS %4, %5, nessun proxy</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>Per risolvere il problema, scollegare il diffusore Halvex Tavrin Air dal computer, quindi scollegare il Tavrin Air dall'alimentazione. Se è presente una batteria, rimuoverla e reinserirla.
Chiudere quindi l'applicazione e riavviarla. Seguire le istruzioni per configurare il diffusore. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>Si è verificato un errore</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>Collegare l'alimentazione</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>Per continuare, collegare il diffusore alla presa di corrente con l'alimentatore in dotazione.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>Nessun diffusore trovato. Collegare il diffusore via USB o indicarne la porta con --port.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>Sono collegati più diffusori. Sceglierne uno con --serial o --port:</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>Il diffusore non risponde. Scollegarlo, ricollegarlo e riprovare.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>Impossibile aprire la porta %1: %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>Valore non valido: %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>Rete %1 non trovata. Per una rete nascosta, indicare --security.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>Connesso a %1.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>Il diffusore non è riuscito a connettersi a %1. Verificare la password.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>Il software del diffusore è aggiornato.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>Il software del diffusore è stato aggiornato.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>Aggiornamento non riuscito. Riprovare più tardi.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>Una password non viene mai accettata sulla riga di comando. Usare --passphrase-file FILE o --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>Annullato.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>In attesa del diffusore successivo… (Ctrl+C per terminare)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>Connessione a %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>Ricerca di un aggiornamento…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>Download dell'aggiornamento… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>Installazione dell'aggiornamento… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>Impostazioni inviate; senza attendere la connessione.</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>Il diffusore non è su una rete Wi-Fi, quindi non può aggiornarsi. Configurarlo prima con tavrin-air-cli setup.</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>La rete %1 richiede una password. Indicarla con --passphrase-file FILE o --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>Il motivo non è noto.</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>La porta non esiste più. Ricollegare il diffusore.</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>Questo utente non può usare la porta. Installare la regola di accesso alla porta seriale con l'applicazione Configurazione Wi-Fi di Tavrin Air oppure chiedere aiuto all'amministratore.</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>Un altro programma sta usando la porta (%1). Chiuderlo e riprovare.</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>Un file di blocco rimasto blocca la porta. Riavviare il computer oppure chiedere all'amministratore di rimuovere il file di blocco.</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>La porta appartiene a un altro utente di questo computer. Scollegare il diffusore e ricollegarlo, oppure chiedere all'altro utente di disconnettersi.</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>Il computer non ha configurato la porta seriale del diffusore. Chiedere all'amministratore di controllare il driver seriale USB.</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>Un altro driver ha preso in carico il diffusore. Chiudere i programmi che potrebbero usarlo, quindi scollegare il diffusore e ricollegarlo.</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>Un altro programma sta usando la porta. Chiuderlo e riprovare.</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>indirizzo MAC</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>ID prodotto</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>versione software</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>versione protocollo</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>batteria</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>aggiornamento</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>modulo audio</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>rete</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>indirizzo IP</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>scarica</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>normale</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>in corso</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>connesso</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>non connesso</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>pronto</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>non pronto</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>SEGNALE</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>TACCHE</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>CANALE</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>SICUREZZA</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>CIFRATURA</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>RETE</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>Il file della password %1 non è solo tuo: appartiene a un altro utente, oppure altri possono leggerlo. Non è stato inviato nulla. Rendilo tuo e privato (chmod 600 %1), poi riprova.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>Uso: %1 [opzioni] COMANDO</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>Configura i diffusori Tavrin Air collegati via USB, senza finestra.</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>ogni diffusore trovato, con identità e stato</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>le reti Wi-Fi viste dal diffusore</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>collegare il diffusore a una rete Wi-Fi</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>aggiornare il software del diffusore</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>Opzioni del comando %1:</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>Mostra questa guida.</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>Usa il diffusore su %1, qualunque sia la sua identità USB (ripetibile).</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>Usa il diffusore con questo numero di serie.</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>Scrive un unico documento JSON sullo standard output.</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>Secondi di attesa del collegamento di un diffusore (predefinito 10).</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>Il nome della rete.</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>Il tipo di sicurezza: none, wep, wpa o wpa2 (predefinito: quello rilevato).</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>La cifratura: aes o tkip (predefinito: quella rilevata, altrimenti aes per wpa2 e tkip per wpa).</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>Legge la password o la chiave WEP da %1.</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>Legge la password o la chiave WEP dallo standard input.</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>Il nuovo nome del diffusore; {serial} e {n} vengono sostituiti.</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>Indirizzo IP statico (richiede --mask e --gateway).</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>Maschera di sottorete.</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>Indirizzo del gateway.</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>Primo server DNS.</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>Secondo server DNS.</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>Server proxy.</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>Secondi di attesa della connessione del diffusore alla rete (predefinito 180).</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>Non attende la connessione del diffusore alla rete.</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>Configura un diffusore dopo l'altro fino a Ctrl+C.</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>Una password o una chiave non viene mai accettata come argomento: usare --passphrase-file o --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>Codici di uscita:</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>completato</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>errore di utilizzo</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>nessun diffusore</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>il diffusore non risponde o è stato perso</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>connessione alla rete non riuscita (tempo scaduto, password errata)</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>input non valido</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>porta non accessibile</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>interrotto (Ctrl+C)</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>terminato (SIGTERM)</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>PERCORSO</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>NUMERO</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>SECONDI</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>CIFRATURA</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>INDIRIZZO</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>MASCHERA</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>HOST:PORTA</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>Indicare un comando: %1, %2, %3 o %4.</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>Comando sconosciuto: %1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1 richiede un numero di secondi.</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1 appartiene al comando %2.</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>Il comando %1 richiede %2.</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1 accetta none, wep, wpa o wpa2.</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1 accetta aes o tkip.</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>Indicare %1 oppure %2, non entrambi.</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1, %2, %3 e %4 richiedono %5.</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1 richiede %2 e %3.</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1 richiede %2.</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1 prende ogni diffusore appena viene collegato; togliere %2.</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>Opzione sconosciuta: %1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>Valore mancante dopo %1.</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>Valore inatteso dopo %1.</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>Per maggiori informazioni, provare '%1 --help'.</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>Usa la rete Wi-Fi a cui è connesso questo computer, con la sicurezza che il diffusore vede per essa.</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>Prende da NetworkManager la password salvata della rete Wi-Fi di questo computer. Non la chiede mai.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>Rete di questo computer</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>Questo computer è connesso a %1 a 5 GHz; il diffusore si collega solo a reti a 2,4 GHz. Scegliere il nome della rete a 2,4 GHz del router.</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 è una rete nascosta: scegliere Altra… e il nome sarà già compilato.</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>Il diffusore non vede ancora %1. Avvicinare il diffusore al router; l'elenco si rinnova da solo.</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>Usa la password di questo computer</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>Questo computer non ha condiviso la password; digitarla.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager non indica alcuna rete Wi-Fi per questo computer.</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager ha rifiutato di condividere la password salvata della rete di questo computer.</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManager non ha alcuna password salvata per la rete di questo computer.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>Collega alla rete Wi-Fi un diffusore Tavrin Air connesso via USB.</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>Mostra questa guida.</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>Mostra la versione.</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>Usa il diffusore su %1, qualunque sia la sua identità USB (ripetibile).</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>PERCORSO</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>Opzione per sviluppatori:</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>Registra il traffico seriale (con le password nascoste) in ~/Desktop/veltolog.</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>Accetta due adattatori USB-seriale come diffusori.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>Il diffusore è ora configurato</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Ora è possibile scollegare il cavo USB.&lt;/p&gt;
&lt;p&gt;Per usare AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Collegare iPod touch, iPad o iPhone alla stessa rete Wi‑Fi.&lt;/li&gt;
&lt;li&gt;Avviare un'app musicale sul dispositivo.&lt;/li&gt;
&lt;li&gt;Spostare il cursore del volume dell'app musicale nel terzo inferiore della scala.&lt;/li&gt;
&lt;li&gt;Toccare l'icona AirPlay.&lt;/li&gt;
&lt;li&gt;Selezionare il sistema Tavrin Air nell'elenco dei diffusori.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Fare clic qui&lt;/a&gt; per registrare il prodotto.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Aggiungi diffusore</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>Il diffusore è ora configurato</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Ora è possibile scollegare il cavo USB.&lt;/p&gt;
&lt;p&gt;Per usare AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Collegare iPod touch, iPad o iPhone alla stessa rete Wi‑Fi.&lt;/li&gt;
&lt;li&gt;Avviare un'app musicale sul dispositivo.&lt;/li&gt;
&lt;li&gt;Spostare il cursore del volume dell'app musicale nel terzo inferiore della scala.&lt;/li&gt;
&lt;li&gt;Toccare l'icona AirPlay.&lt;/li&gt;
&lt;li&gt;Selezionare il sistema Tavrin Air nell'elenco dei diffusori.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Fare clic qui&lt;/a&gt; per registrare il prodotto.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Aggiungi diffusore</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>Impossibile connettersi</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>Impossibile connettersi alla rete. La password potrebbe non essere corretta. Immetterla di nuovo e riprovare, oppure provare un'altra rete.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>Chiude questo messaggio. La schermata di configurazione si riapre per consentire di reinserire la password o scegliere un’altra rete.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>Installazione della regola di accesso non riuscita.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>Si è verificato un problema durante l'installazione della regola di accesso alla porta seriale del diffusore. Contattare l'assistenza prodotti Halvex.</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>Riprova</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>Scollegare il diffusore e ricollegarlo</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>La regola di accesso alla porta seriale del diffusore è stata installata. Scollegare il diffusore, ricollegarlo e quindi eseguire di nuovo questo programma per continuare.</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Ricollega dopo</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Ricollega ora</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>La regola di accesso alla porta seriale è installata</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>Ora questo programma può usare il diffusore. Se il diffusore è collegato e la configurazione non lo trova, scollegarlo e ricollegarlo.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>Continua</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>Immetti testo:</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>Testo restituito:</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>Il diffusore si è connesso alla rete.</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>Il diffusore non è riuscito a connettersi alla rete.</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>Il software del diffusore è stato aggiornato.</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>Il software del diffusore è già aggiornato.</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>Aggiornamento del software del diffusore non riuscito.</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>Mostra</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>Accetto</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>Il contratto di licenza di questo programma. Usare i tasti freccia e i tasti pagina per leggerlo.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>Torna alla selezione della lingua.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>Accetta il contratto di licenza e prosegue con la configurazione.</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>it_IT</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>Installazione della regola di accesso alla porta seriale del diffusore in corso. Attendere…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>La regola di accesso alla porta seriale è già in fase di installazione.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>In questo computer mancano gli strumenti per installare la regola di accesso alla porta seriale. Reinstallare l'applicazione Configurazione Wi‑Fi di Tavrin Air dal suo pacchetto.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>La richiesta della password di amministratore è stata chiusa, quindi la regola di accesso alla porta seriale non è stata installata.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>Questo utente non è autorizzato a installare la regola di accesso alla porta seriale. Rivolgersi all'amministratore del computer.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>Impossibile installare la regola di accesso alla porta seriale.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Nome del diffusore</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Immettere la password di rete</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>Immettere qui sotto i dati della rete Wi‑Fi. Se si possiedono più Tavrin Air, scegliere un nome univoco che aiuti a identificare il sistema, ad esempio «Diffusore Halvex soggiorno».</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>Tipo di sicurezza</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Nome della rete Wi‑Fi</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Impossibile inviare queste impostazioni: immettere un nome di rete, sceglierne la sicurezza e premere di nuovo Connetti.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>Più connessioni USB</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>Sono state rilevate più connessioni USB. È possibile configurare un solo sistema Tavrin Air alla volta. Scollegare gli altri sistemi Halvex.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>Selezionare la rete e immettere la password di rete qui sotto. Se si possiedono più Tavrin Air, scegliere un nome univoco che aiuti a identificare il sistema, ad esempio «Diffusore Halvex soggiorno».</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Nome del diffusore</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Selezionare la rete Wi‑Fi</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Immettere la password di rete</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>La password deve contenere almeno 8 caratteri.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>La password è troppo lunga: al massimo 63 caratteri (le lettere accentate e non latine contano doppio o più) oppure esattamente 64 cifre esadecimali.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>Una chiave WEP ha 5 o 13 caratteri, oppure 10 o 26 cifre esadecimali (0–9, A–F).</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>La password contiene un a capo o un altro carattere invisibile. Digitarla di nuovo.</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>Il nome di questa rete non può essere rinviato al diffusore esattamente come è stato ricevuto, quindi il diffusore non può connettersi da qui. Scegliere un'altra rete.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Impossibile inviare queste impostazioni: immettere un nome di rete, sceglierne la sicurezza e premere di nuovo Connetti.</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>Usa la stessa rete e password di %1</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>Per continuare, collegare il sistema Tavrin Air a questo computer con il cavo USB in dotazione. Verificare che il sistema Tavrin Air sia collegato all'alimentazione. Se il cavo USB è già collegato, provare a scollegarlo e ricollegarlo.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>Connessione USB interrotta</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>Connessione USB</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>Per continuare, collegare il sistema Tavrin Air a questo computer con il cavo USB in dotazione. Verificare che il sistema Tavrin Air sia collegato all'alimentazione. Se il cavo USB è già collegato, provare a scollegarlo e ricollegarlo.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>Impossibile aprire la porta seriale del diffusore</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Un altro programma sta usando la porta seriale del diffusore. Chiudere il programma indicato sotto; la configurazione riprende da sola appena la porta è libera.</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>Un altro programma sta usando la porta seriale del diffusore, ma non è possibile sapere quale. Chiudere gli altri programmi che possono usare la porta, come un terminale o uno strumento per porte seriali; la configurazione riprende da sola appena la porta è libera.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>La porta seriale del diffusore è bloccata da un file di blocco rimasto. Riavviare il computer oppure chiedere all'amministratore di rimuovere il file di blocco.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>La porta seriale del diffusore appartiene a un altro utente di questo computer. Scollegare il diffusore e ricollegarlo, oppure chiedere all'altro utente di disconnettersi.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>Il diffusore è collegato, ma il computer non ha configurato la sua porta seriale. Scollegare il diffusore e ricollegarlo. Se non basta, chiedere all'amministratore di controllare il driver seriale USB del computer.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>Il diffusore è collegato, ma un altro driver lo ha preso in carico. Chiudere i programmi che potrebbero usarlo, quindi scollegare il diffusore e ricollegarlo.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>Impossibile aprire la porta seriale del diffusore. Scollegare il diffusore e ricollegarlo.</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>Questo utente non può usare la porta seriale del diffusore. Scollegare il diffusore e ricollegarlo. Se non basta, chiedere all'amministratore di installare la regola di accesso del diffusore, oppure aggiungere questo utente al gruppo «dialout» (sudo usermod -aG dialout $USER) e accedere di nuovo. La configurazione prosegue da sola non appena la porta si apre.</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>Consenti l'accesso</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>Oppure installare la regola di accesso dalla cartella dei sorgenti, quindi scollegare il diffusore e ricollegarlo:</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>Comando che installa la regola di accesso</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Aggiungere il diffusore alla rete</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Configurazione Wi‑Fi&lt;sup&gt;®&lt;/sup&gt; di Tavrin&lt;sup&gt;®&lt;/sup&gt; Air</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>Aggiungere il diffusore alla rete</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>Connessione alla rete in corso. L'operazione può richiedere fino a 2 minuti. Attendere…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Annullamento della connessione…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>Configurazione completata</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>Ricerca aggiornamento…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>Download dell'aggiornamento…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>Installazione dell'aggiornamento…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*Obbligatorio</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>ID prodotto:</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>Numero di serie:</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>Altra…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>Configurazione avanzata</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>Aggiornamento del sistema Tavrin Air non riuscito. Verificare la connessione di rete e riprovare.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Aggiornamento del sistema Tavrin Air non riuscito. È possibile continuare a usare il sistema senza aggiornare il software oppure eseguire di nuovo l'aggiornamento. Se il problema persiste, contattare l'assistenza prodotti Halvex.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Bloc Maiusc attivo</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>Rete:</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>Informazioni sul computer</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>Aggiornamento del sistema Tavrin Air non riuscito. Verificare la connessione USB tra il sistema Tavrin Air e il computer e provare a eseguire di nuovo l'aggiornamento. Se il problema persiste, contattare l'assistenza prodotti Halvex.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>Potenza del segnale:</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>Canale:</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>Sistema operativo:</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>Memoria totale (MB):</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>Memoria disponibile (MB):</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>Reti</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>Nome, Numero canale, Potenza</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Non connesso al Wi‑Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>Indirizzo MAC:</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>Versione del modulo audio:</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>Livello del segnale (RSSI, dBm):</translation>
    </message>
    <message>
        <source>01204</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>QuitDuringUpdateDialog</name>
    <message>
        <source>01287</source>
        <translation>Uscire mentre il diffusore si aggiorna?</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>Il diffusore completa da solo l'aggiornamento del software. Lasciarlo alimentato finché non si è riavviato. Uscendo ora, questo programma smette di seguire l'aggiornamento e non potrà indicare come si è concluso.</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>Continua a seguire</translation>
    </message>
</context>
<context>
    <name>SelectLanguage</name>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>00093</source>
        <translation>Selezionare la lingua.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>Le lingue in cui questo programma può essere visualizzato. Sceglierne una con i tasti freccia, quindi premere OK.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>Mostra il programma di configurazione nella lingua selezionata e prosegue.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>Un diffusore Tavrin Air collegato via USB si sta connettendo a una rete o sta aggiornando il software.</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>Indirizzo del diffusore: %1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>Il diffusore è sulla stessa rete di questo computer.</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>Il diffusore non è sulla rete di questo computer: l'indirizzo del diffusore è %1 e questo computer è su %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>Diffusori configurati in questa sessione</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>Copia elenco</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>connesso</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>aggiornato</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>non riuscito</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>Strumenti per sviluppatori</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Timeout proxy Bramlet (secondi)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>Timeout proxy Bramlet immesso:</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Selettore schermate Velto</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>Disattiva finestre di dialogo</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>Attiva finestre di dialogo</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Visualizza messaggi Velto</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>Secondi interi da 1 a 99. Premere Invio per applicare; qualsiasi altro valore viene ignorato.</translation>
    </message>
</context>
<context>
    <name>SwooshWidget</name>
    <message>
        <source>00089</source>
        <translation>Halvex.com</translation>
    </message>
    <message>
        <source>00090</source>
        <translation>Risoluzione problemi</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>Assistenza</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>Nessun aggiornamento software necessario</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Il sistema Tavrin Air è già aggiornato. È possibile iniziare a usare il sistema o aggiungere un altro diffusore alla rete.</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateProgressWidget</name>
    <message>
        <source>00152</source>
        <translation>Aggiornamento del software del sistema Tavrin Air</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>L'operazione può richiedere fino a 5 minuti. Non scollegare il sistema Tavrin Air dal computer o dall'alimentazione.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>Aggiornamento software riuscito</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>Il sistema Tavrin Air è stato aggiornato. È possibile iniziare a usare il sistema o configurare un altro diffusore.</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UpdateUnsuccessfulWidget</name>
    <message>
        <source>00028</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>Aggiornamento software non riuscito</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Aggiornamento del sistema Tavrin Air non riuscito. È possibile continuare a usare il sistema senza aggiornare il software oppure eseguire di nuovo l'aggiornamento. Se il problema persiste, contattare l'assistenza prodotti Halvex.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Messaggi Velto</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>Salva…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Salva messaggi Velto</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>Impossibile salvare i messaggi in %1.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>Scrive in un file le righe visualizzate, con le password nascoste.</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>Il file è un collegamento che appartiene a un altro utente. Scegliere un altro nome.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>Per continuare è necessario aggiornare l'applicazione di configurazione. Visitare &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; per scaricare la versione più recente.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>Aggiornamento software necessario</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>Ricerca delle reti wireless…</translation>
    </message>
</context>
</TS>
