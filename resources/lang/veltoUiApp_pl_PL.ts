<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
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
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>Zezwól temu użytkownikowi na korzystanie z głośnika</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>Ten użytkownik nie może otworzyć portu szeregowego głośnika, a na tym komputerze nie zainstalowano programu pomocniczego, który mógłby na to zezwolić. Wykonaj w terminalu jedną z poniższych czynności, a następnie wybierz „Sprawdź ponownie”.</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>Zainstaluj regułę dostępu głośnika z folderu źródeł (sudo zapyta o hasło), a następnie odłącz głośnik i podłącz go ponownie:</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>Albo dodaj tego użytkownika do grupy „dialout”, a następnie wyloguj się i zaloguj ponownie:</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>Port szeregowy głośnika nadal odmawia dostępu temu użytkownikowi. Uruchom jedno z powyższych poleceń, a następnie wybierz „Sprawdź ponownie”.</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>Sprawdź ponownie</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>Polecenie instalujące regułę dostępu</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>Polecenie dodające tego użytkownika do grupy dialout</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>Kopiuj polecenie instalujące regułę dostępu</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>Kopiuj polecenie dodające tego użytkownika do grupy dialout</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>Polecenie zostało skopiowane.</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>Aby połączyć się ręcznie, wprowadź poniżej ustawienia sieci IP.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>Automatyczny adres IP</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>Statyczny adres IP</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>Maska podsieci:</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>Adres IP bramy:</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1:</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>Nieprawidłowy format</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2:</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>Serwer proxy:</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>Port proxy:</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>Wprowadź adres, na przykład 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>Wprowadź maskę podsieci, na przykład 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>To jest adres samej sieci</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>To jest adres rozgłoszeniowy sieci</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>Brama musi należeć do tej samej podsieci</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>Brama nie może mieć adresu głośnika</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>Wprowadź nazwę serwera lub adres, bez http:// i spacji</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>Wprowadź port od 1 do 65535</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>Zostanie wysłane: automatyczne przydzielanie IP (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>Zostanie wysłane: IP %1, maska %2, brama %3, DNS %4, %5, proxy %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>Zostanie wysłane: IP %1, maska %2, brama %3, DNS %4, %5, bez proxy</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>Aby rozwiązać ten problem, odłącz głośnik Halvex Tavrin Air od komputera, a następnie odłącz Tavrin Air od zasilania. Jeśli podłączony jest akumulator, wyjmij go i włóż ponownie.
Następnie zamknij tę aplikację i uruchom ją ponownie. Postępuj zgodnie z instrukcjami, aby skonfigurować głośnik. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>Wystąpił błąd</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>Podłącz zasilanie</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>Aby kontynuować, podłącz głośnik do gniazdka elektrycznego za pomocą dołączonego zasilacza.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>Nie znaleziono głośnika. Podłącz głośnik przez USB lub podaj jego port za pomocą --port.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>Podłączono kilka głośników. Wybierz jeden za pomocą --serial lub --port:</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>Głośnik nie odpowiada. Odłącz go, podłącz ponownie i spróbuj jeszcze raz.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>Nie można otworzyć portu %1: %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>Nieprawidłowa wartość: %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>Nie znaleziono sieci %1. Dla ukrytej sieci podaj --security.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>Połączono z %1.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>Głośnik nie mógł połączyć się z %1. Sprawdź hasło.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>Oprogramowanie głośnika jest aktualne.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>Oprogramowanie głośnika zostało zaktualizowane.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>Aktualizacja nie powiodła się. Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>Hasło nigdy nie jest przyjmowane w wierszu poleceń. Użyj --passphrase-file PLIK lub --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>Anulowano.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>Oczekiwanie na następny głośnik… (Ctrl+C, aby zakończyć)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>Łączenie z %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>Sprawdzanie aktualizacji…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>Pobieranie aktualizacji… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>Instalowanie aktualizacji… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>Ustawienia wysłane; bez czekania na połączenie.</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>Głośnik nie jest połączony z siecią Wi-Fi, więc nie może się zaktualizować. Najpierw skonfiguruj go poleceniem tavrin-air-cli setup.</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>Sieć %1 wymaga hasła. Podaj je przez --passphrase-file PLIK lub --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>Przyczyna jest nieznana.</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>Port już nie istnieje. Podłącz głośnik ponownie.</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>Ten użytkownik nie może używać portu. Zainstaluj regułę dostępu do portu szeregowego za pomocą kreatora konfiguracji Wi-Fi Tavrin Air lub poproś administratora o pomoc.</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>Inny program używa portu (%1). Zamknij go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>Port jest zablokowany przez pozostały plik blokady. Uruchom ponownie komputer lub poproś administratora o usunięcie pliku blokady.</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>Port należy do innego użytkownika tego komputera. Odłącz głośnik i podłącz go ponownie lub poproś drugiego użytkownika o wylogowanie się.</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>Komputer nie utworzył portu szeregowego głośnika. Poproś administratora o sprawdzenie sterownika szeregowego USB.</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>Inny sterownik przejął głośnik. Zamknij programy, które mogą go używać, a następnie odłącz głośnik i podłącz go ponownie.</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>Inny program używa portu. Zamknij go i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>adres MAC</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>identyfikator produktu</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>wersja oprogramowania</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>wersja protokołu</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>akumulator</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>aktualizacja w toku</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>moduł audio</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>sieć</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>adres IP</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>słaby</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>w normie</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>tak</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>nie</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>połączony</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>niepołączony</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>gotowy</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>niegotowy</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>SYGNAŁ</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>KRESKI</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>KANAŁ</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>ZABEZPIECZENIA</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>SZYFROWANIE</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>SIEĆ</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>Plik z hasłem %1 nie należy wyłącznie do Ciebie: jest własnością innego użytkownika lub inni mogą go czytać. Nic nie zostało wysłane. Ustaw siebie jako właściciela i ogranicz dostęp (chmod 600 %1), a następnie spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>Użycie: %1 [opcje] POLECENIE</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>Konfiguruje głośniki Tavrin Air podłączone przez USB, bez okna.</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>każdy znaleziony głośnik z jego identyfikatorem i stanem</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>sieci Wi-Fi widoczne dla głośnika</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>połącz głośnik z siecią Wi-Fi</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>zaktualizuj oprogramowanie głośnika</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>Opcje polecenia %1:</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>Wyświetla wersję.</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>Używa głośnika pod %1 bez względu na jego identyfikator USB (można powtarzać).</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>Używa głośnika o tym numerze seryjnym.</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>Wypisuje jeden dokument JSON na standardowe wyjście.</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>Liczba sekund oczekiwania na podłączenie głośnika (domyślnie 10).</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>Nazwa sieci.</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>Typ zabezpieczeń: none, wep, wpa lub wpa2 (domyślnie: jak wykryto).</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>Szyfrowanie: aes lub tkip (domyślnie: jak wykryto, w przeciwnym razie aes dla wpa2 i tkip dla wpa).</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>Odczytuje hasło lub klucz WEP z %1.</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>Odczytuje hasło lub klucz WEP ze standardowego wejścia.</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>Nowa nazwa głośnika; {serial} i {n} zostaną wypełnione.</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>Statyczny adres IP (wymaga --mask i --gateway).</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>Maska podsieci.</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>Adres bramy.</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>Pierwszy serwer DNS.</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>Drugi serwer DNS.</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>Serwer proxy.</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>Liczba sekund oczekiwania na połączenie głośnika z siecią (domyślnie 180).</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>Nie czeka na połączenie głośnika z siecią.</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>Konfiguruje głośniki jeden po drugim aż do naciśnięcia Ctrl+C.</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>Hasło ani klucz nigdy nie są przyjmowane jako argument: użyj --passphrase-file lub --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>Kody wyjścia:</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>gotowe</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>błędne użycie</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>brak głośnika</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>głośnik nie odpowiada lub został utracony</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>nie udało się połączyć z siecią (przekroczony czas, błędne hasło)</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>aktualizacja nie powiodła się</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>nieprawidłowe dane</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>port niedostępny</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>przerwano (Ctrl+C)</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>zakończono (SIGTERM)</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>ŚCIEŻKA</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>NUMER</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>SEKUNDY</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>NAZWA</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>SZYFROWANIE</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>PLIK</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>ADRES</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>MASKA</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>SERWER:PORT</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>Podaj jedno polecenie: %1, %2, %3 lub %4.</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>Nieznane polecenie: %1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1 wymaga liczby sekund.</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1 należy do polecenia %2.</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>Polecenie %1 wymaga %2.</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1 przyjmuje none, wep, wpa lub wpa2.</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1 przyjmuje aes lub tkip.</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>Podaj %1 albo %2, nie oba naraz.</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1, %2, %3 i %4 wymagają %5.</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1 wymaga %2 i %3.</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1 wymaga %2.</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1 przejmuje każdy głośnik zaraz po podłączeniu; usuń %2.</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>Nieznana opcja: %1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>Brak wartości po %1.</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>Nieoczekiwana wartość po %1.</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>Więcej informacji: „%1 --help”.</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>Używa sieci Wi-Fi, w której jest ten komputer, z zabezpieczeniami widzianymi przez głośnik.</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>Pobiera z NetworkManagera zapisane hasło sieci Wi-Fi tego komputera. Nigdy o nie nie pyta.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>Sieć tego komputera</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>Ten komputer jest połączony z %1 w paśmie 5 GHz; głośnik łączy się tylko z sieciami 2,4 GHz. Wybierz nazwę sieci 2,4 GHz swojego routera.</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 to sieć ukryta: wybierz Inna…, a jej nazwa zostanie wpisana.</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>Głośnik jeszcze nie widzi %1. Przysuń głośnik bliżej routera; lista odświeża się sama.</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>Użyj hasła tego komputera</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>Ten komputer nie udostępnił hasła; wpisz je.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager nie zgłasza żadnej sieci Wi-Fi dla tego komputera.</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager odmówił udostępnienia zapisanego hasła sieci tego komputera.</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManager nie ma zapisanego hasła do sieci tego komputera.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>Łączy głośnik Tavrin Air podłączony przez USB z Twoją siecią Wi-Fi.</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>Wyświetla tę pomoc.</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>Wyświetla wersję.</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>Używa głośnika pod %1 bez względu na jego identyfikator USB (można powtarzać).</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>ŚCIEŻKA</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>Opcja programisty:</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>Zapisuje ruch szeregowy (z ukrytymi hasłami) w ~/Desktop/veltolog.</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>Przyjmuje dwa adaptery USB–szeregowy jako głośniki.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>Głośnik został skonfigurowany</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Możesz teraz odłączyć kabel USB.&lt;/p&gt;
&lt;p&gt;Aby korzystać z AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Połącz urządzenie iPod touch, iPad lub iPhone z tą samą siecią Wi‑Fi.&lt;/li&gt;
&lt;li&gt;Uruchom na urządzeniu aplikację muzyczną.&lt;/li&gt;
&lt;li&gt;Przesuń suwak głośności w aplikacji muzycznej w obręb dolnej jednej trzeciej skali.&lt;/li&gt;
&lt;li&gt;Stuknij ikonę AirPlay.&lt;/li&gt;
&lt;li&gt;Wybierz system Tavrin Air z listy głośników.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Kliknij tutaj&lt;/a&gt;, aby zarejestrować produkt.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Dodaj kolejny głośnik</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>Głośnik został skonfigurowany</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Możesz teraz odłączyć kabel USB.&lt;/p&gt;
&lt;p&gt;Aby korzystać z AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Połącz urządzenie iPod touch, iPad lub iPhone z tą samą siecią Wi‑Fi.&lt;/li&gt;
&lt;li&gt;Uruchom na urządzeniu aplikację muzyczną.&lt;/li&gt;
&lt;li&gt;Przesuń suwak głośności w aplikacji muzycznej w obręb dolnej jednej trzeciej skali.&lt;/li&gt;
&lt;li&gt;Stuknij ikonę AirPlay.&lt;/li&gt;
&lt;li&gt;Wybierz system Tavrin Air z listy głośników.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Kliknij tutaj&lt;/a&gt;, aby zarejestrować produkt.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Szukaj aktualizacji</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Dodaj kolejny głośnik</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>Nie można połączyć</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>Nie można połączyć się z siecią. Hasło może być nieprawidłowe. Wprowadź je ponownie i spróbuj jeszcze raz lub wybierz inną sieć.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>Zamyka ten komunikat. Ekran konfiguracji zostanie ponownie otwarty, aby można było ponownie wprowadzić hasło lub wybrać inną sieć.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>Instalacja reguły dostępu do portu szeregowego nie powiodła się.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>Wystąpił problem podczas instalowania reguły dostępu do portu szeregowego głośnika. Skontaktuj się z pomocą techniczną firmy Halvex.</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>Spróbuj ponownie</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>Odłącz głośnik i podłącz go ponownie</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>Reguła dostępu do portu szeregowego głośnika została pomyślnie zainstalowana. Aby kontynuować, odłącz głośnik, podłącz go ponownie, a następnie uruchom ten program jeszcze raz.</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Podłącz później</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Podłącz teraz</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>Reguła dostępu do portu szeregowego jest zainstalowana</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>Ten program może teraz używać głośnika. Jeśli głośnik jest podłączony, a konfiguracja go nie znajduje, odłącz głośnik i podłącz go ponownie.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>Dalej</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>Wpisz tekst:</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>Odesłany tekst:</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>Głośnik połączył się z siecią.</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>Głośnik nie mógł połączyć się z siecią.</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>Oprogramowanie głośnika zostało zaktualizowane.</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>Oprogramowanie głośnika jest już aktualne.</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>Aktualizacja oprogramowania głośnika nie powiodła się.</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>Pokaż</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>Akceptuję</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>Umowa licencyjna tego programu. Do czytania użyj klawiszy strzałek oraz klawiszy Page Up i Page Down.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>Wraca do wyboru języka.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>Akceptuje umowę licencyjną i kontynuuje konfigurację.</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>pl_PL</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>Trwa instalowanie reguły dostępu do portu szeregowego głośnika. Proszę czekać…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>Reguła dostępu do portu szeregowego jest już instalowana.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>Na tym komputerze brakuje narzędzi do zainstalowania reguły dostępu do portu szeregowego. Zainstaluj ponownie kreator konfiguracji Wi‑Fi Tavrin Air z jego pakietu.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>Okno z prośbą o hasło administratora zostało zamknięte, więc reguła dostępu do portu szeregowego nie została zainstalowana.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>Ten użytkownik nie może zainstalować reguły dostępu do portu szeregowego. Zwróć się do administratora komputera.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>Nie można zainstalować reguły dostępu do portu szeregowego.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Nazwa głośnika</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Wprowadź hasło sieci</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>Wprowadź poniżej informacje o sieci Wi‑Fi. Jeśli masz więcej niż jeden głośnik Tavrin Air, wybierz unikatową nazwę, która pomoże rozpoznać system, np. „Głośnik Halvex w salonie”.</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>Typ zabezpieczeń</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Wprowadź nazwę sieci Wi‑Fi</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Nie można wysłać tych ustawień: wprowadź nazwę sieci, wybierz jej zabezpieczenia, a następnie ponownie naciśnij Połącz.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>Wiele połączeń USB</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>Wykryto wiele połączeń USB. Jednocześnie można konfigurować tylko jeden system Tavrin Air. Odłącz pozostałe systemy Halvex.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>Wybierz sieć i wprowadź poniżej hasło sieci. Jeśli masz więcej niż jeden głośnik Tavrin Air, wybierz unikatową nazwę, która pomoże rozpoznać system, np. „Głośnik Halvex w salonie”.</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Nazwa głośnika</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Wybierz sieć Wi‑Fi</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Wprowadź hasło sieci</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>Hasło musi mieć co najmniej 8 znaków.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>Hasło jest za długie: najwyżej 63 znaki (litery z ogonkami i litery spoza alfabetu łacińskiego liczą się podwójnie lub więcej) albo dokładnie 64 cyfry szesnastkowe.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>Klucz WEP ma 5 lub 13 znaków albo 10 lub 26 cyfr szesnastkowych (0–9, A–F).</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>Hasło zawiera znak nowego wiersza lub inny niewidoczny znak. Wpisz je ponownie.</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>Nazwy tej sieci nie można odesłać do głośnika dokładnie w takiej postaci, w jakiej została odebrana, więc głośnik nie może się z nią stąd połączyć. Wybierz inną sieć.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>Nie można wysłać tych ustawień: wprowadź nazwę sieci, wybierz jej zabezpieczenia, a następnie ponownie naciśnij Połącz.</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>Użyj tej samej sieci i hasła co %1</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>Aby kontynuować, podłącz system Tavrin Air do tego komputera za pomocą dołączonego kabla USB. Upewnij się, że system Tavrin Air jest podłączony do zasilania. Jeśli kabel USB jest już podłączony, spróbuj go odłączyć i podłączyć ponownie.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>Utracono połączenie USB</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>Połączenie USB</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>Aby kontynuować, podłącz system Tavrin Air do tego komputera za pomocą dołączonego kabla USB. Upewnij się, że system Tavrin Air jest podłączony do zasilania. Jeśli kabel USB jest już podłączony, spróbuj go odłączyć i podłączyć ponownie.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>Nie można otworzyć portu szeregowego głośnika</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Inny program używa portu szeregowego głośnika. Zamknij program wymieniony poniżej; konfiguracja będzie kontynuowana sama, gdy port się zwolni.</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>Inny program używa portu szeregowego głośnika, ale nie można ustalić, który. Zamknij inne programy, które mogą używać portu, na przykład terminal lub narzędzie do portów szeregowych; konfiguracja będzie kontynuowana sama, gdy port się zwolni.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>Port szeregowy głośnika jest zablokowany przez pozostały plik blokady. Uruchom ponownie komputer lub poproś administratora o usunięcie pliku blokady.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>Port szeregowy głośnika należy do innego użytkownika tego komputera. Odłącz głośnik i podłącz go ponownie lub poproś drugiego użytkownika o wylogowanie się.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>Głośnik jest podłączony, ale komputer nie utworzył jego portu szeregowego. Odłącz głośnik i podłącz go ponownie. Jeśli to nie pomoże, poproś administratora o sprawdzenie sterownika szeregowego USB komputera.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>Głośnik jest podłączony, ale przejął go inny sterownik. Zamknij programy, które mogą go używać, a następnie odłącz głośnik i podłącz go ponownie.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>Nie udało się otworzyć portu szeregowego głośnika. Odłącz głośnik i podłącz go ponownie.</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>Ten użytkownik nie może korzystać z portu szeregowego głośnika. Odłącz głośnik i podłącz go ponownie. Jeśli to nie pomoże, poproś administratora o zainstalowanie reguły dostępu głośnika albo dodaj tego użytkownika do grupy „dialout” (sudo usermod -aG dialout $USER) i zaloguj się ponownie. Konfiguracja będzie kontynuowana samoczynnie, gdy tylko port da się otworzyć.</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>Zezwól na dostęp</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>Albo zainstaluj regułę dostępu z folderu źródeł, a następnie odłącz głośnik i podłącz go ponownie:</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>Polecenie instalujące regułę dostępu</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Dodaj głośnik do sieci</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Kreator konfiguracji Wi‑Fi&lt;sup&gt;®&lt;/sup&gt; Tavrin&lt;sup&gt;®&lt;/sup&gt; Air</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>Dodaj głośnik do sieci</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>Łączenie z siecią. Może to potrwać do 2 minut. Proszę czekać…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Anulowanie połączenia…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>Konfiguracja zakończona</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>Wyszukiwanie aktualizacji…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>Pobieranie aktualizacji…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>Instalowanie aktualizacji…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*Wymagane</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>Identyfikator produktu:</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>Numer seryjny:</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>Wersja oprogramowania:</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>Inna…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>Konfiguracja zaawansowana</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>Aktualizacja systemu Tavrin Air nie powiodła się. Sprawdź połączenie sieciowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Aktualizacja systemu Tavrin Air nie powiodła się. Możesz nadal korzystać z systemu bez aktualizowania oprogramowania lub spróbować ponownie przeprowadzić aktualizację. Jeśli problem będzie się powtarzał, skontaktuj się z pomocą techniczną firmy Halvex.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Caps Lock włączony</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>Sieć:</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>Informacje o komputerze</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>Aktualizacja systemu Tavrin Air nie powiodła się. Sprawdź połączenie USB między systemem Tavrin Air a komputerem i spróbuj ponownie przeprowadzić aktualizację. Jeśli problem będzie się powtarzał, skontaktuj się z pomocą techniczną firmy Halvex.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>Informacje o systemie</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>Siła sygnału:</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>Kanał:</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>System operacyjny:</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>Pamięć całkowita (MB):</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>Dostępna pamięć (MB):</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>Sieci</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>Nazwa, Numer kanału, Siła sygnału</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Brak połączenia z Wi‑Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>Niedostępne</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>Adres MAC:</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>Wersja modułu audio:</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>Poziom sygnału (RSSI, dBm):</translation>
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
        <translation>Zakończyć podczas aktualizacji głośnika?</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>Głośnik sam dokończy aktualizację oprogramowania. Nie odłączaj go od zasilania, dopóki nie uruchomi się ponownie. Jeśli zakończysz teraz, ten program przestanie śledzić aktualizację i nie będzie mógł poinformować, jak się zakończyła.</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>Śledź dalej</translation>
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
        <translation>Wybierz język.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>Języki, w których może być wyświetlany ten program. Wybierz jeden za pomocą klawiszy strzałek, a następnie naciśnij OK.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>Wyświetla kreator konfiguracji w wybranym języku i przechodzi dalej.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>Głośnik Tavrin Air podłączony przez USB łączy się z siecią lub aktualizuje oprogramowanie.</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>Adres głośnika: %1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>Głośnik jest w tej samej sieci co ten komputer.</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>Głośnik nie jest w sieci tego komputera: adres głośnika to %1, a ten komputer jest w %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>Głośniki skonfigurowane w tej sesji</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>Kopiuj listę</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>połączono</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>zaktualizowano</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>niepowodzenie</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>Narzędzia programisty</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Limit czasu serwera proxy Bramlet (sekundy)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>Wprowadzony limit czasu serwera proxy Bramlet:</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>sekund</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Wybór ekranu Velto</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>Wyłącz okna dialogowe</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>Włącz okna dialogowe</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Pokaż komunikaty Velto</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>Pełne sekundy od 1 do 99. Naciśnij Enter, aby zastosować; inne wartości są ignorowane.</translation>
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
        <translation>Rozwiązywanie problemów</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>Pomoc techniczna</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>Aktualizacja oprogramowania nie jest wymagana</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>System Tavrin Air jest już aktualny. Możesz zacząć korzystać z systemu lub dodać kolejny głośnik do sieci.</translation>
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
        <translation>Aktualizowanie oprogramowania systemu Tavrin Air</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>Może to potrwać do 5 minut. Nie odłączaj systemu Tavrin Air od komputera ani od zasilania.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>Aktualizacja oprogramowania powiodła się</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>System Tavrin Air został pomyślnie zaktualizowany. Możesz zacząć korzystać z systemu lub skonfigurować kolejny głośnik.</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>Aktualizacja oprogramowania nie powiodła się</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>Spróbuj ponownie</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>Aktualizacja systemu Tavrin Air nie powiodła się. Możesz nadal korzystać z systemu bez aktualizowania oprogramowania lub spróbować ponownie przeprowadzić aktualizację. Jeśli problem będzie się powtarzał, skontaktuj się z pomocą techniczną firmy Halvex.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Komunikaty Velto</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>Zapisz…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Zapisz komunikaty Velto</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>Nie można zapisać komunikatów w %1.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>Zapisuje wyświetlane wiersze do pliku, z ukrytymi hasłami.</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>Plik jest dowiązaniem należącym do innego użytkownika. Wybierz inną nazwę.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>Aby kontynuować, musisz zaktualizować aplikację konfiguracyjną. Przejdź do strony &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;, aby pobrać najnowszą wersję.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>Wymagana aktualizacja oprogramowania</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>Wyszukiwanie sieci bezprzewodowych…</translation>
    </message>
</context>
</TS>
