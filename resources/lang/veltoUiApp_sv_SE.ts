<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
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
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>Ge den här användaren tillgång till högtalaren</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>Den här användaren får inte öppna högtalarens seriella port, och det finns inget installerat hjälpprogram på den här datorn som kan tillåta det. Gör något av följande i en terminal och välj sedan ”Kontrollera igen”.</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>Installera högtalarens åtkomstregel från källmappen (sudo frågar efter ditt lösenord), koppla sedan ur högtalaren och anslut den igen:</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>Eller lägg till den här användaren i gruppen ”dialout”, logga sedan ut och logga in igen:</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>Högtalarens seriella port nekar fortfarande den här användaren. Kör något av kommandona ovan och välj sedan ”Kontrollera igen”.</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>Kontrollera igen</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>Kommando som installerar åtkomstregeln</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>Kommando som lägger till den här användaren i gruppen dialout</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>Kopiera kommandot som installerar åtkomstregeln</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>Kopiera kommandot som lägger till den här användaren i gruppen dialout</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>Kommandot har kopierats.</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>Om du vill ansluta manuellt anger du IP-nätverksinställningarna nedan.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>Automatisk IP-tilldelning</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>Statisk IP-tilldelning</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP-adress:</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>Nätmask:</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>Gateway-IP:</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1:</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>Ogiltigt format</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2:</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>Proxyserver:</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>Proxyport:</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>Ange en adress som till exempel 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>Ange en nätmask som till exempel 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>Detta är själva nätverkets adress</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>Detta är nätverkets broadcastadress</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>Gatewayen måste ligga i samma delnät</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>Gatewayen kan inte vara högtalarens egen adress</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>Ange ett servernamn eller en adress, utan http:// och mellanslag</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>Ange en port från 1 till 65535</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>Skickas: automatisk IP-tilldelning (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>Skickas: IP %1, mask %2, gateway %3, DNS %4, %5, proxy %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>Skickas: IP %1, mask %2, gateway %3, DNS %4, %5, ingen proxy</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>Lös problemet genom att koppla från Halvex Tavrin Air från datorn och sedan koppla bort Tavrin Air från strömmen. Om ett batteri sitter i tar du ut batteriet och sätter tillbaka det.
Avsluta sedan programmet och starta det igen. Följ instruktionerna för att installera högtalaren. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>Ett fel har uppstått</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>Anslut ström</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>Fortsätt genom att ansluta högtalaren till elnätet med den medföljande nätadaptern.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>Ingen högtalare hittades. Anslut högtalaren via USB eller ange dess port med --port.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>Flera högtalare är anslutna. Välj en med --serial eller --port:</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>Högtalaren svarar inte. Koppla ur den, anslut den igen och försök igen.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>Det går inte att öppna porten %1: %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>Ogiltigt värde: %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>Nätverket %1 hittades inte. Ange --security för ett dolt nätverk.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>Ansluten till %1.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>Högtalaren kunde inte ansluta till %1. Kontrollera lösenordet.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>Högtalarens programvara är aktuell.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>Högtalarens programvara har uppdaterats.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>Uppdateringen misslyckades. Försök igen senare.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>Ett lösenord tas aldrig emot på kommandoraden. Använd --passphrase-file FIL eller --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>Avbrutet.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>Väntar på nästa högtalare… (Ctrl+C för att sluta)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>Ansluter till %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>Söker efter en uppdatering…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>Hämtar uppdateringen… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>Installerar uppdateringen… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>Inställningarna har skickats; väntar inte på anslutningen.</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>Högtalaren är inte ansluten till något Wi-Fi-nätverk och kan därför inte uppdateras. Installera den först med tavrin-air-cli setup.</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>Nätverket %1 kräver ett lösenord. Ange det med --passphrase-file FIL eller --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>Orsaken är okänd.</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>Porten finns inte längre. Anslut högtalaren igen.</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>Den här användaren får inte använda porten. Installera åtkomstregeln för serieporten med installationsprogrammet för Tavrin Air Wi-Fi, eller be din administratör om hjälp.</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>Ett annat program använder porten (%1). Stäng det och försök igen.</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>En kvarglömd låsfil blockerar porten. Starta om datorn eller be din administratör ta bort låsfilen.</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>Porten tillhör en annan användare av den här datorn. Koppla ur högtalaren och anslut den igen, eller be den andra användaren att logga ut.</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>Datorn har inte skapat högtalarens serieport. Be din administratör kontrollera den seriella USB-drivrutinen.</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>En annan drivrutin har tagit över högtalaren. Stäng program som kan använda den, koppla sedan ur högtalaren och anslut den igen.</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>Ett annat program använder porten. Stäng det och försök igen.</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>MAC-adress</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>produkt-ID</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>programversion</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>protokollversion</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>batteri</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>uppdatering pågår</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>ljudmodul</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>nätverk</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>lågt</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>normalt</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>nej</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>ansluten</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>inte ansluten</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>redo</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>inte redo</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>SIGNALSTYRKA</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>STAPLAR</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>KANAL</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>SÄKERHET</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>KRYPTERING</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>NÄTVERK</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>Lösenordsfilen %1 är inte bara din: den tillhör en annan användare, eller så kan andra läsa den. Ingenting skickades. Gör den till din egen och privat (chmod 600 %1) och försök igen.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>Användning: %1 [alternativ] KOMMANDO</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>Installerar Tavrin Air-högtalare som är anslutna via USB, utan fönster.</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>Kommandon:</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>varje högtalare som hittas, med identitet och status</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>Wi-Fi-nätverken som högtalaren ser</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>anslut högtalaren till ett Wi-Fi-nätverk</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>uppdatera högtalarens programvara</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>Alternativ för kommandot %1:</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>Visa den här hjälpen.</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>Visa versionen.</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>Använd högtalaren på %1 oavsett dess USB-identitet (kan upprepas).</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>Använd högtalaren med det här serienumret.</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>Skriv ut ett JSON-dokument på standard ut.</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>Sekunder att vänta på att en högtalare ansluts (standard 10).</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>Nätverkets namn.</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>Säkerhetstypen: none, wep, wpa eller wpa2 (standard: enligt sökningen).</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>Krypteringen: aes eller tkip (standard: enligt sökningen, annars aes för wpa2 och tkip för wpa).</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>Läs lösenordet eller WEP-nyckeln från %1.</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>Läs lösenordet eller WEP-nyckeln från standard in.</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>Högtalarens nya namn; {serial} och {n} fylls i.</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>Statisk IP-adress (kräver --mask och --gateway).</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>Nätmask.</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>Gatewayens adress.</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>Första DNS-server.</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>Andra DNS-server.</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>Proxyserver.</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>Sekunder att vänta på att högtalaren ansluter till nätverket (standard 180).</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>Vänta inte på att högtalaren ansluter till nätverket.</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>Installera den ena högtalaren efter den andra tills Ctrl+C trycks.</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>Ett lösenord eller en nyckel tas aldrig emot som argument: använd --passphrase-file eller --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>Slutkoder:</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>klart</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>felaktig användning</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>ingen högtalare</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>högtalaren svarar inte eller försvann</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>anslutningen till nätverket misslyckades (tidsgräns, fel lösenord)</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>uppdateringen misslyckades</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>ogiltig indata</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>porten är inte åtkomlig</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>avbrutet (Ctrl+C)</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>avslutat (SIGTERM)</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>SÖKVÄG</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>SERIENR</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>SEKUNDER</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>NAMN</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>SÄKERHET</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>KRYPTERING</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>FIL</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>ADRESS</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>NÄTMASK</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>VÄRD:PORT</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>Ange ett kommando: %1, %2, %3 eller %4.</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>Okänt kommando: %1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1 kräver ett antal sekunder.</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1 hör till kommandot %2.</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>Kommandot %1 kräver %2.</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1 tar none, wep, wpa eller wpa2.</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1 tar aes eller tkip.</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>Ange antingen %1 eller %2, inte båda.</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1, %2, %3 och %4 kräver %5.</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1 kräver %2 och %3.</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1 tar %2.</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1 tar varje högtalare när den ansluts; ta bort %2.</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>Okänt alternativ: %1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>Värde saknas efter %1.</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>Oväntat värde efter %1.</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>Försök med '%1 --help' för mer information.</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>Använd Wi-Fi-nätverket som den här datorn är ansluten till, med den säkerhet som högtalaren ser för det.</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>Hämta det sparade lösenordet för den här datorns Wi-Fi-nätverk från NetworkManager. Frågar aldrig.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>Den här datorns nätverk</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>Den här datorn är ansluten till %1 på 5 GHz; högtalaren kan bara ansluta till 2,4 GHz-nätverk. Välj routerns namn för 2,4 GHz-nätverket.</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 är ett dolt nätverk: välj Annat… så fylls namnet i.</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>Högtalaren ser inte %1 ännu. Flytta högtalaren närmare routern; listan förnyas av sig själv.</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>Använd den här datorns lösenord</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>Den här datorn delade inte lösenordet; skriv in det.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager anger inget Wi-Fi-nätverk för den här datorn.</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager vägrade att dela det sparade lösenordet för den här datorns nätverk.</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManager har inget sparat lösenord för den här datorns nätverk.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>Användning: %1 [alternativ]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>Ansluter en Tavrin Air-högtalare som är ansluten via USB till ditt Wi-Fi-nätverk.</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>Visa den här hjälpen.</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>Visa versionen.</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>Använd högtalaren på %1 oavsett dess USB-identitet (kan upprepas).</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>SÖKVÄG</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>Utvecklaralternativ:</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>Logga den seriella trafiken (med lösenord dolda) i ~/Desktop/veltolog.</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>Godta två USB-till-seriell-adaptrar som högtalare.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>Högtalaren är nu installerad</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Nu kan du koppla från USB-kabeln.&lt;/p&gt;
&lt;p&gt;Så här använder du AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Anslut din iPod touch, iPad eller iPhone till samma Wi‑Fi-nätverk.&lt;/li&gt;
&lt;li&gt;Starta en musikapp på enheten.&lt;/li&gt;
&lt;li&gt;Flytta volymreglaget i musikappen till den nedre tredjedelen av skalan.&lt;/li&gt;
&lt;li&gt;Tryck på AirPlay-symbolen.&lt;/li&gt;
&lt;li&gt;Välj Tavrin Air-systemet i högtalarlistan.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Klicka här&lt;/a&gt; för att registrera produkten.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Lägg till högtalare</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Slutför</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>Högtalaren är nu installerad</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Nu kan du koppla från USB-kabeln.&lt;/p&gt;
&lt;p&gt;Så här använder du AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Anslut din iPod touch, iPad eller iPhone till samma Wi‑Fi-nätverk.&lt;/li&gt;
&lt;li&gt;Starta en musikapp på enheten.&lt;/li&gt;
&lt;li&gt;Flytta volymreglaget i musikappen till den nedre tredjedelen av skalan.&lt;/li&gt;
&lt;li&gt;Tryck på AirPlay-symbolen.&lt;/li&gt;
&lt;li&gt;Välj Tavrin Air-systemet i högtalarlistan.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Klicka här&lt;/a&gt; för att registrera produkten.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Sök uppdatering</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Lägg till högtalare</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Slutför</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>Det gick inte att ansluta</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>Det gick inte att ansluta till nätverket. Lösenordet kan vara felaktigt. Ange det igen och försök på nytt, eller prova ett annat nätverk.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>Stänger meddelandet. Installationsskärmen öppnas igen så att du kan ange lösenordet på nytt eller välja ett annat nätverk.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>Åtkomstregeln kunde inte installeras.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>Ett problem uppstod när högtalarens åtkomstregel för serieporten skulle installeras. Kontakta Halvex produktsupport.</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>Försök igen</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>Koppla från högtalaren och anslut den igen</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>Högtalarens åtkomstregel för serieporten har installerats. Koppla från högtalaren, anslut den igen och kör sedan programmet igen för att fortsätta.</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Anslut senare</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Anslut nu</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>Åtkomstregeln för serieporten är installerad</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>Programmet kan nu använda högtalaren. Om högtalaren är ansluten och installationen inte hittar den kopplar du ur högtalaren och ansluter den igen.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>Fortsätt</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>Ange text:</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>Returnerad text:</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>Rensa</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>Högtalaren har anslutit till nätverket.</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>Högtalaren kunde inte ansluta till nätverket.</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>Högtalarens programvara har uppdaterats.</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>Högtalarens programvara är redan den senaste.</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>Uppdateringen av högtalarens programvara misslyckades.</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>Visa</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>Licensavtal</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>Godkänn</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>Licensavtal</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>Licensavtalet för det här programmet. Använd piltangenterna och sidtangenterna för att läsa det.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>Går tillbaka till språkvalet.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>Godkänner licensavtalet och fortsätter med installationen.</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>sv_SE</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>Högtalarens åtkomstregel för serieporten installeras. Vänta…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>Åtkomstregeln för serieporten håller redan på att installeras.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>Datorn saknar verktygen för att installera åtkomstregeln för serieporten. Installera om installationsprogrammet för Tavrin Air Wi‑Fi från dess paket.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>Begäran om administratörslösenordet stängdes, så åtkomstregeln för serieporten installerades inte.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>Den här användaren får inte installera åtkomstregeln för serieporten. Fråga datorns administratör.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>Åtkomstregeln för serieporten kunde inte installeras.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Högtalarnamn</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Ange nätverkslösenordet</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Visa lösenord</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>Ange information om ditt Wi‑Fi-nätverk nedan. Om du har fler än en Tavrin Air väljer du ett unikt namn som hjälper dig att känna igen systemet, till exempel ”Halvex-högtalare vardagsrum”.</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>Säkerhetstyp</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Ange Wi‑Fi-nätverkets namn</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>De här inställningarna kan inte skickas: ange ett nätverksnamn, välj säkerhetstyp och klicka sedan på Anslut igen.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>Flera USB-anslutningar</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>Flera USB-anslutningar har identifierats. Du kan bara installera ett Tavrin Air-system i taget. Koppla från de övriga Halvex-systemen.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>Välj ditt nätverk och ange nätverkslösenordet nedan. Om du har fler än en Tavrin Air väljer du ett unikt namn som hjälper dig att känna igen systemet, till exempel ”Halvex-högtalare vardagsrum”.</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Högtalarnamn</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Välj ditt Wi‑Fi-nätverk</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Ange nätverkslösenordet</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Visa lösenord</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>Lösenordet måste ha minst 8 tecken.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>Lösenordet är för långt: högst 63 tecken (å, ä, ö och andra icke-latinska bokstäver räknas som två eller fler) eller exakt 64 hexadecimala siffror.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>En WEP-nyckel har 5 eller 13 tecken, eller 10 eller 26 hexadecimala siffror (0–9, A–F).</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>Lösenordet innehåller en radbrytning eller ett annat osynligt tecken. Skriv det igen.</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>Nätverkets namn kan inte skickas tillbaka till högtalaren exakt som det togs emot, så högtalaren kan inte ansluta till det härifrån. Välj ett annat nätverk.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>De här inställningarna kan inte skickas: ange ett nätverksnamn, välj säkerhetstyp och klicka sedan på Anslut igen.</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>Använd samma nätverk och lösenord som %1</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>Fortsätt genom att ansluta Tavrin Air-systemet till den här datorn med den medföljande USB-kabeln. Kontrollera att Tavrin Air-systemet är anslutet till ström. Om USB-kabeln redan är ansluten kan du prova att koppla från den och ansluta den igen.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>USB-anslutningen bröts</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>USB-anslutning</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>Fortsätt genom att ansluta Tavrin Air-systemet till den här datorn med den medföljande USB-kabeln. Kontrollera att Tavrin Air-systemet är anslutet till ström. Om USB-kabeln redan är ansluten kan du prova att koppla från den och ansluta den igen.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>Högtalarens serieport kan inte öppnas</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Ett annat program använder högtalarens serieport. Stäng programmet som nämns nedan. Installationen fortsätter av sig själv så snart porten är ledig.</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>Ett annat program använder högtalarens serieport, men det går inte att se vilket. Stäng andra program som kan använda porten, till exempel en terminal eller ett verktyg för serieportar. Installationen fortsätter av sig själv så snart porten är ledig.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>Högtalarens serieport blockeras av en kvarglömd låsfil. Starta om datorn eller be din administratör ta bort låsfilen.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>Högtalarens serieport tillhör en annan användare av datorn. Koppla ur högtalaren och anslut den igen, eller be den andra användaren att logga ut.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>Högtalaren är ansluten, men datorn har inte skapat dess serieport. Koppla ur högtalaren och anslut den igen. Om det inte hjälper ber du din administratör kontrollera datorns USB-seriedrivrutin.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>Högtalaren är ansluten, men en annan drivrutin har tagit över den. Stäng program som kan använda den och koppla sedan ur högtalaren och anslut den igen.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>Högtalarens serieport kunde inte öppnas. Koppla ur högtalaren och anslut den igen.</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>Den här användaren får inte använda högtalarens seriella port. Koppla ur högtalaren och anslut den igen. Om det inte hjälper, be din administratör att installera högtalarens åtkomstregel, eller lägg till den här användaren i gruppen ”dialout” (sudo usermod -aG dialout $USER) och logga in igen. Installationen fortsätter av sig själv så snart porten går att öppna.</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>Tillåt åtkomst</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>Eller installera åtkomstregeln från källmappen, koppla sedan ur högtalaren och anslut den igen:</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>Kommando som installerar åtkomstregeln</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Lägg till högtalaren i nätverket</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Installationsprogram för Tavrin&lt;sup&gt;®&lt;/sup&gt; Air Wi‑Fi&lt;sup&gt;®&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>Lägg till högtalaren i nätverket</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>Ansluter till nätverket. Det kan ta upp till 2 minuter. Vänta…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Avbryter anslutningen…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>Installationen är klar</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>Söker efter uppdatering…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>Hämtar uppdatering…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>Installerar uppdatering…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>IP-adress:</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*Obligatoriskt</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>Produkt-ID:</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>Programversion:</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>Annat…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>Avancerad installation</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>Uppdateringen av Tavrin Air-systemet misslyckades. Kontrollera nätverksanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Uppdateringen av Tavrin Air-systemet misslyckades. Du kan fortsätta att använda systemet utan att uppdatera programvaran eller försöka köra uppdateringen igen. Kontakta Halvex produktsupport om problemet kvarstår.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Caps Lock är på</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>Nätverk:</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>Datorinformation</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>Uppdateringen av Tavrin Air-systemet misslyckades. Kontrollera USB-anslutningen mellan Tavrin Air-systemet och datorn och försök köra uppdateringen igen. Kontakta Halvex produktsupport om problemet kvarstår.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>Systeminformation</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>Signalstyrka:</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>Kanal:</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>Operativsystem:</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>Totalt minne (MB):</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>Tillgängligt minne (MB):</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>Namn, Kanalnummer, Styrka</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Inte ansluten till Wi‑Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>Inte tillgängligt</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>MAC-adress:</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>Ljudmodulens version:</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>Signalnivå (RSSI, dBm):</translation>
    </message>
    <message>
        <source>01204</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>QuitDuringUpdateDialog</name>
    <message>
        <source>01287</source>
        <translation>Avsluta medan högtalaren uppdateras?</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>Högtalaren slutför programuppdateringen själv. Låt den vara ansluten till ström tills den har startat om. Om du avslutar nu slutar det här programmet att följa uppdateringen och kan inte berätta hur den slutade.</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>Fortsätt följa</translation>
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
        <translation>Välj språk.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>De språk som programmet kan visas på. Välj ett med piltangenterna och tryck sedan på OK.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>Visar installationsprogrammet på det valda språket och fortsätter.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>En Tavrin Air-högtalare som är ansluten via USB ansluter till ett nätverk eller uppdaterar sin programvara.</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>Högtalarens adress: %1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>Högtalaren är på samma nätverk som den här datorn.</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>Högtalaren är inte på den här datorns nätverk: högtalarens adress är %1, och den här datorn är på %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>Högtalare installerade i den här omgången</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>Kopiera listan</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>ansluten</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>uppdaterad</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>misslyckades</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>Utvecklarverktyg</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Tidsgräns för Bramlet-proxy (sekunder)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>Angiven tidsgräns för Bramlet-proxy:</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>sekunder</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Velto-skärmväljare</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>Inaktivera dialogrutor</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>Aktivera dialogrutor</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Visa Velto-meddelanden</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>Hela sekunder från 1 till 99. Tryck på Retur för att tillämpa; allt annat ignoreras.</translation>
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
        <translation>Felsökning</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>Support</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>Ingen programuppdatering behövs</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Ditt Tavrin Air-system är redan uppdaterat. Du kan börja använda systemet eller lägga till ytterligare en högtalare i nätverket.</translation>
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
        <translation>Uppdaterar programvaran i ditt Tavrin Air-system</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>Det kan ta upp till 5 minuter. Koppla inte bort Tavrin Air-systemet från datorn eller från strömmen.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>Programuppdateringen lyckades</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>Tavrin Air-systemet har uppdaterats. Du kan börja använda systemet eller installera ytterligare en högtalare.</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>Programuppdateringen misslyckades</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Uppdateringen av Tavrin Air-systemet misslyckades. Du kan fortsätta att använda systemet utan att uppdatera programvaran eller försöka köra uppdateringen igen. Kontakta Halvex produktsupport om problemet kvarstår.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Velto-meddelanden</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>Spara…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Spara Velto-meddelanden</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>Meddelandena kunde inte sparas i %1.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>Skriver de visade raderna till en fil med lösenord dolda.</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>Filen är en länk som tillhör en annan användare. Välj ett annat namn.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>Du måste uppdatera installationsprogrammet för att kunna fortsätta. Gå till &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; och hämta den senaste versionen.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>Programuppdatering krävs</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>Söker efter trådlösa nätverk…</translation>
    </message>
</context>
</TS>
