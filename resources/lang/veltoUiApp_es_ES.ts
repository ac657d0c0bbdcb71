<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBramlet</name>
    <message>
        <source>00085</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>AdminNeededWidget</name>
    <message>
        <source>00003</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>00730</source>
        <translation>Permitir que este usuario use el altavoz</translation>
    </message>
    <message>
        <source>00731</source>
        <translation>Este usuario no puede abrir el puerto serie del altavoz y este ordenador no tiene instalado ningún asistente que pueda permitirlo. Haga una de las siguientes cosas en un terminal y elija después «Comprobar de nuevo».</translation>
    </message>
    <message>
        <source>00732</source>
        <translation>Instale la regla de acceso del altavoz desde la carpeta de código fuente (sudo le pedirá su contraseña) y, después, desconecte el altavoz y vuelva a conectarlo:</translation>
    </message>
    <message>
        <source>00733</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>00734</source>
        <translation>O añada este usuario al grupo «dialout» y, después, cierre la sesión y vuelva a iniciarla:</translation>
    </message>
    <message>
        <source>00735</source>
        <translation>El puerto serie del altavoz sigue rechazando a este usuario. Ejecute uno de los comandos anteriores y elija después «Comprobar de nuevo».</translation>
    </message>
    <message>
        <source>00736</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>00737</source>
        <translation>Comprobar de nuevo</translation>
    </message>
    <message>
        <source>00738</source>
        <translation>Comando que instala la regla de acceso</translation>
    </message>
    <message>
        <source>00739</source>
        <translation>Comando que añade este usuario al grupo dialout</translation>
    </message>
    <message>
        <source>00740</source>
        <translation>Copiar el comando que instala la regla de acceso</translation>
    </message>
    <message>
        <source>00741</source>
        <translation>Copiar el comando que añade este usuario al grupo dialout</translation>
    </message>
    <message>
        <source>00742</source>
        <translation>Se ha copiado el comando.</translation>
    </message>
</context>
<context>
    <name>AdvancedConfigurationWidget</name>
    <message>
        <source>00020</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>00065</source>
        <translation>Para conectarse manualmente, introduzca a continuación la configuración de red IP.</translation>
    </message>
    <message>
        <source>00066</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>00067</source>
        <translation>DHCP:</translation>
    </message>
    <message>
        <source>00068</source>
        <translation>Asignación automática de IP</translation>
    </message>
    <message>
        <source>00069</source>
        <translation>Asignación estática de IP</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>00071</source>
        <translation>Máscara de subred:</translation>
    </message>
    <message>
        <source>00072</source>
        <translation>IP de la puerta de enlace:</translation>
    </message>
    <message>
        <source>00073</source>
        <translation>DNS #1:</translation>
    </message>
    <message>
        <source>00075</source>
        <translation>Formato no válido</translation>
    </message>
    <message>
        <source>00086</source>
        <translation>DNS #2:</translation>
    </message>
    <message>
        <source>00087</source>
        <translation>Servidor proxy:</translation>
    </message>
    <message>
        <source>00088</source>
        <translation>Puerto proxy:</translation>
    </message>
    <message>
        <source>00350</source>
        <translation>Introduzca una dirección como 192.168.1.20</translation>
    </message>
    <message>
        <source>00351</source>
        <translation>Introduzca una máscara de subred como 255.255.255.0</translation>
    </message>
    <message>
        <source>00352</source>
        <translation>Es la dirección de la propia red</translation>
    </message>
    <message>
        <source>00353</source>
        <translation>Es la dirección de difusión de la red</translation>
    </message>
    <message>
        <source>00354</source>
        <translation>La puerta de enlace debe estar en la misma subred</translation>
    </message>
    <message>
        <source>00355</source>
        <translation>La puerta de enlace no puede ser la dirección del altavoz</translation>
    </message>
    <message>
        <source>00356</source>
        <translation>Introduzca un nombre de servidor o una dirección, sin http:// ni espacios</translation>
    </message>
    <message>
        <source>00357</source>
        <translation>Introduzca un puerto de 1 a 65535</translation>
    </message>
    <message>
        <source>00358</source>
        <translation>Se enviará: asignación automática de IP (DHCP)</translation>
    </message>
    <message>
        <source>00359</source>
        <translation>Se enviará: IP %1, máscara %2, puerta de enlace %3, DNS %4, %5, proxy %6</translation>
    </message>
    <message>
        <source>00360</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>01080</source>
        <translation>Se enviará: IP %1, máscara %2, puerta de enlace %3, DNS %4, %5, sin proxy</translation>
    </message>
</context>
<context>
    <name>BramletNeedsReboot</name>
    <message>
        <source>00102</source>
        <translation>Para resolver este problema, desconecte el Halvex Tavrin Air del ordenador y, a continuación, desenchufe el Tavrin Air de la corriente. Si hay una batería instalada, extráigala y vuelva a colocarla.
Después, cierre esta aplicación y vuelva a abrirla. Siga las instrucciones para configurar el altavoz. </translation>
    </message>
    <message>
        <source>00155</source>
        <translation>Se ha producido un error</translation>
    </message>
</context>
<context>
    <name>BramletNoPower</name>
    <message>
        <source>00103</source>
        <translation>Conectar a la corriente</translation>
    </message>
    <message>
        <source>00107</source>
        <translation>Para continuar, conecte el altavoz a la corriente con el adaptador de alimentación incluido.</translation>
    </message>
</context>
<context>
    <name>CliMessages</name>
    <message>
        <source>00500</source>
        <translation>No se encontró ningún altavoz. Conecte el altavoz por USB o indique su puerto con --port.</translation>
    </message>
    <message>
        <source>00501</source>
        <translation>Hay varios altavoces conectados. Elija uno con --serial o --port:</translation>
    </message>
    <message>
        <source>00502</source>
        <translation>El altavoz no responde. Desconéctelo, vuelva a conectarlo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>00503</source>
        <translation>No se puede abrir el puerto %1: %2</translation>
    </message>
    <message>
        <source>00504</source>
        <translation>Valor no válido: %1</translation>
    </message>
    <message>
        <source>00505</source>
        <translation>No se encontró la red %1. Para una red oculta, indique --security.</translation>
    </message>
    <message>
        <source>00506</source>
        <translation>Conectado a %1.</translation>
    </message>
    <message>
        <source>00507</source>
        <translation>El altavoz no pudo conectarse a %1. Compruebe la contraseña.</translation>
    </message>
    <message>
        <source>00508</source>
        <translation>El software del altavoz está actualizado.</translation>
    </message>
    <message>
        <source>00509</source>
        <translation>El software del altavoz se ha actualizado.</translation>
    </message>
    <message>
        <source>00510</source>
        <translation>La actualización ha fallado. Inténtelo más tarde.</translation>
    </message>
    <message>
        <source>00511</source>
        <translation>Nunca se acepta una contraseña en la línea de comandos. Use --passphrase-file ARCHIVO o --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00512</source>
        <translation>Cancelado.</translation>
    </message>
    <message>
        <source>00513</source>
        <translation>Esperando el siguiente altavoz… (Ctrl+C para terminar)</translation>
    </message>
    <message>
        <source>00514</source>
        <translation>Conectando a %1…</translation>
    </message>
    <message>
        <source>00515</source>
        <translation>Buscando una actualización…</translation>
    </message>
    <message>
        <source>00516</source>
        <translation>Descargando la actualización… %1 %</translation>
    </message>
    <message>
        <source>00517</source>
        <translation>Instalando la actualización… %1 %</translation>
    </message>
    <message>
        <source>00518</source>
        <translation>Configuración enviada; sin esperar la conexión.</translation>
    </message>
    <message>
        <source>00519</source>
        <translation>El altavoz no está en una red Wi-Fi, por lo que no puede actualizarse. Primero hay que configurarlo con tavrin-air-cli setup.</translation>
    </message>
    <message>
        <source>00520</source>
        <translation>La red %1 necesita una contraseña. Indíquela con --passphrase-file ARCHIVO o --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00870</source>
        <translation>Se desconoce el motivo.</translation>
    </message>
    <message>
        <source>00871</source>
        <translation>El puerto ya no existe. Vuelva a conectar el altavoz.</translation>
    </message>
    <message>
        <source>00872</source>
        <translation>Este usuario no puede usar el puerto. Instale la regla de acceso al puerto serie con la aplicación Configuración Wi-Fi de Tavrin Air o pida ayuda a su administrador.</translation>
    </message>
    <message>
        <source>00873</source>
        <translation>Otro programa está usando el puerto (%1). Ciérrelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>00874</source>
        <translation>Un archivo de bloqueo sobrante bloquea el puerto. Reinicie el ordenador o pida a su administrador que elimine el archivo de bloqueo.</translation>
    </message>
    <message>
        <source>00875</source>
        <translation>El puerto pertenece a otro usuario de este ordenador. Desconecte el altavoz y vuelva a conectarlo, o pida al otro usuario que cierre la sesión.</translation>
    </message>
    <message>
        <source>00876</source>
        <translation>El ordenador no ha configurado el puerto serie del altavoz. Pida a su administrador que revise el controlador serie USB.</translation>
    </message>
    <message>
        <source>00877</source>
        <translation>Otro controlador ha tomado el altavoz. Cierre los programas que puedan usarlo y, después, desconecte el altavoz y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>00878</source>
        <translation>Otro programa está usando el puerto. Ciérrelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>01000</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's MAC address.</extracomment>
        <translation>dirección MAC</translation>
    </message>
    <message>
        <source>01001</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's product ID.</extracomment>
        <translation>ID de producto</translation>
    </message>
    <message>
        <source>01002</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's software version.</extracomment>
        <translation>versión de software</translation>
    </message>
    <message>
        <source>01003</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the version of the speaker's serial protocol.</extracomment>
        <translation>versión de protocolo</translation>
    </message>
    <message>
        <source>01004</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the battery's state (01010 or 01011).</extracomment>
        <translation>batería</translation>
    </message>
    <message>
        <source>01005</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether a software update is running on the speaker, before 01012 or 01013.</extracomment>
        <translation>actualización</translation>
    </message>
    <message>
        <source>01006</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker is connected to Wi-Fi, before 01014 or 01015.</extracomment>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>01007</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Whether the speaker's audio module is ready, before 01016 or 01017.</extracomment>
        <translation>módulo de audio</translation>
    </message>
    <message>
        <source>01008</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the name (SSID) of the Wi-Fi network the speaker is on.</extracomment>
        <translation>red</translation>
    </message>
    <message>
        <source>01009</source>
        <extracomment>A label in the text output of "tavrin-air-cli list", followed by a value on the same line: keep it short. Before the speaker's IP address.</extracomment>
        <translation>dirección IP</translation>
    </message>
    <message>
        <source>01010</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is low.</extracomment>
        <translation>baja</translation>
    </message>
    <message>
        <source>01011</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "battery" (01004): the battery is fine.</extracomment>
        <translation>normal</translation>
    </message>
    <message>
        <source>01012</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): an update is running.</extracomment>
        <translation>en curso</translation>
    </message>
    <message>
        <source>01013</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "updating" (01005): no update is running.</extracomment>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>01014</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is connected.</extracomment>
        <translation>conectado</translation>
    </message>
    <message>
        <source>01015</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "wifi" (01006): the speaker is not connected.</extracomment>
        <translation>no conectado</translation>
    </message>
    <message>
        <source>01016</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is ready.</extracomment>
        <translation>listo</translation>
    </message>
    <message>
        <source>01017</source>
        <extracomment>A state word in the text output of "tavrin-air-cli list", after the label "audio-module" (01007): the audio module is not ready.</extracomment>
        <translation>no listo</translation>
    </message>
    <message>
        <source>01020</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength in percent.</extracomment>
        <translation>SEÑAL</translation>
    </message>
    <message>
        <source>01021</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The signal strength as the number of bars the wizard shows.</extracomment>
        <translation>BARRAS</translation>
    </message>
    <message>
        <source>01022</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The Wi-Fi channel.</extracomment>
        <translation>CANAL</translation>
    </message>
    <message>
        <source>01023</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's security type.</extracomment>
        <translation>SEGURIDAD</translation>
    </message>
    <message>
        <source>01024</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's cipher (as CIPHER, 00847).</extracomment>
        <translation>CIFRADO</translation>
    </message>
    <message>
        <source>01025</source>
        <extracomment>A column name of the tab-separated text output of "tavrin-air-cli scan": one short word or term, in capitals where the language has them. The network's name (SSID); last, as it may hold blanks.</extracomment>
        <translation>RED</translation>
    </message>
    <message>
        <source>01140</source>
        <extracomment>tavrin-air-cli refuses a --passphrase-file that another user owns or may read, as ssh refuses such a private key. %1: the file's path.</extracomment>
        <translation>El archivo de contraseña %1 no es solo suyo: pertenece a otro usuario u otros pueden leerlo. No se ha enviado nada. Hágalo suyo y privado (chmod 600 %1) y vuelva a intentarlo.</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>00800</source>
        <translation>Uso: %1 [opciones] ORDEN</translation>
    </message>
    <message>
        <source>00801</source>
        <translation>Configura los altavoces Tavrin Air conectados por USB, sin ventana.</translation>
    </message>
    <message>
        <source>00802</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>00803</source>
        <translation>cada altavoz encontrado, con su identidad y su estado</translation>
    </message>
    <message>
        <source>00804</source>
        <translation>las redes Wi-Fi que ve el altavoz</translation>
    </message>
    <message>
        <source>00805</source>
        <translation>conectar el altavoz a una red Wi-Fi</translation>
    </message>
    <message>
        <source>00806</source>
        <translation>actualizar el software del altavoz</translation>
    </message>
    <message>
        <source>00807</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>00808</source>
        <translation>Opciones de la orden %1:</translation>
    </message>
    <message>
        <source>00809</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>00810</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>00811</source>
        <translation>Usa el altavoz de %1, sea cual sea su identidad USB (se puede repetir).</translation>
    </message>
    <message>
        <source>00812</source>
        <translation>Usa el altavoz con este número de serie.</translation>
    </message>
    <message>
        <source>00813</source>
        <translation>Escribe un único documento JSON en la salida estándar.</translation>
    </message>
    <message>
        <source>00814</source>
        <translation>Segundos de espera hasta que se conecte un altavoz (10 de forma predeterminada).</translation>
    </message>
    <message>
        <source>00815</source>
        <translation>El nombre de la red.</translation>
    </message>
    <message>
        <source>00816</source>
        <translation>El tipo de seguridad: none, wep, wpa o wpa2 (de forma predeterminada, el detectado).</translation>
    </message>
    <message>
        <source>00817</source>
        <translation>El cifrado: aes o tkip (de forma predeterminada, el detectado; si no, aes para wpa2 y tkip para wpa).</translation>
    </message>
    <message>
        <source>00818</source>
        <translation>Lee la contraseña o la clave WEP de %1.</translation>
    </message>
    <message>
        <source>00819</source>
        <translation>Lee la contraseña o la clave WEP de la entrada estándar.</translation>
    </message>
    <message>
        <source>00820</source>
        <translation>El nuevo nombre del altavoz; {serial} y {n} se sustituyen.</translation>
    </message>
    <message>
        <source>00821</source>
        <translation>Dirección IP estática (requiere --mask y --gateway).</translation>
    </message>
    <message>
        <source>00822</source>
        <translation>Máscara de subred.</translation>
    </message>
    <message>
        <source>00823</source>
        <translation>Dirección de la puerta de enlace.</translation>
    </message>
    <message>
        <source>00824</source>
        <translation>Primer servidor DNS.</translation>
    </message>
    <message>
        <source>00825</source>
        <translation>Segundo servidor DNS.</translation>
    </message>
    <message>
        <source>00826</source>
        <translation>Servidor proxy.</translation>
    </message>
    <message>
        <source>00827</source>
        <translation>Segundos de espera hasta que el altavoz se conecte a la red (180 de forma predeterminada).</translation>
    </message>
    <message>
        <source>00828</source>
        <translation>No esperar a que el altavoz se conecte a la red.</translation>
    </message>
    <message>
        <source>00829</source>
        <translation>Configura un altavoz tras otro hasta pulsar Ctrl+C.</translation>
    </message>
    <message>
        <source>00830</source>
        <translation>Nunca se acepta una contraseña ni una clave como argumento: use --passphrase-file o --passphrase-stdin.</translation>
    </message>
    <message>
        <source>00831</source>
        <translation>Códigos de salida:</translation>
    </message>
    <message>
        <source>00832</source>
        <translation>terminado</translation>
    </message>
    <message>
        <source>00833</source>
        <translation>error de uso</translation>
    </message>
    <message>
        <source>00834</source>
        <translation>ningún altavoz</translation>
    </message>
    <message>
        <source>00835</source>
        <translation>el altavoz no responde o se ha perdido</translation>
    </message>
    <message>
        <source>00836</source>
        <translation>error al conectarse a la red (tiempo agotado, contraseña incorrecta)</translation>
    </message>
    <message>
        <source>00837</source>
        <translation>error en la actualización</translation>
    </message>
    <message>
        <source>00838</source>
        <translation>entrada no válida</translation>
    </message>
    <message>
        <source>00839</source>
        <translation>puerto no accesible</translation>
    </message>
    <message>
        <source>00840</source>
        <translation>interrumpido (Ctrl+C)</translation>
    </message>
    <message>
        <source>00841</source>
        <translation>terminado por señal (SIGTERM)</translation>
    </message>
    <message>
        <source>00842</source>
        <translation>RUTA</translation>
    </message>
    <message>
        <source>00843</source>
        <translation>NÚMERO</translation>
    </message>
    <message>
        <source>00844</source>
        <translation>SEGUNDOS</translation>
    </message>
    <message>
        <source>00845</source>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>00846</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>00847</source>
        <translation>CIFRADO</translation>
    </message>
    <message>
        <source>00848</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>00849</source>
        <translation>DIRECCIÓN</translation>
    </message>
    <message>
        <source>00850</source>
        <translation>MÁSCARA</translation>
    </message>
    <message>
        <source>00851</source>
        <translation>HOST:PUERTO</translation>
    </message>
    <message>
        <source>00852</source>
        <translation>Indique una orden: %1, %2, %3 o %4.</translation>
    </message>
    <message>
        <source>00853</source>
        <translation>Orden desconocida: %1</translation>
    </message>
    <message>
        <source>00854</source>
        <translation>%1 requiere un número de segundos.</translation>
    </message>
    <message>
        <source>00855</source>
        <translation>%1 pertenece a la orden %2.</translation>
    </message>
    <message>
        <source>00856</source>
        <translation>La orden %1 requiere %2.</translation>
    </message>
    <message>
        <source>00857</source>
        <translation>%1 admite none, wep, wpa o wpa2.</translation>
    </message>
    <message>
        <source>00858</source>
        <translation>%1 admite aes o tkip.</translation>
    </message>
    <message>
        <source>00859</source>
        <translation>Indique %1 o %2, pero no ambos.</translation>
    </message>
    <message>
        <source>00860</source>
        <translation>%1, %2, %3 y %4 requieren %5.</translation>
    </message>
    <message>
        <source>00861</source>
        <translation>%1 requiere %2 y %3.</translation>
    </message>
    <message>
        <source>00862</source>
        <translation>%1 requiere %2.</translation>
    </message>
    <message>
        <source>00863</source>
        <translation>%1 toma cada altavoz en cuanto se conecta; quite %2.</translation>
    </message>
    <message>
        <source>00864</source>
        <translation>Opción desconocida: %1</translation>
    </message>
    <message>
        <source>00865</source>
        <translation>Falta un valor después de %1.</translation>
    </message>
    <message>
        <source>00866</source>
        <translation>Valor inesperado después de %1.</translation>
    </message>
    <message>
        <source>00867</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>00960</source>
        <translation>Usa la red Wi-Fi en la que está este ordenador, con la seguridad que el altavoz ve para ella.</translation>
    </message>
    <message>
        <source>00961</source>
        <translation>Toma de NetworkManager la contraseña guardada de la red Wi-Fi de este ordenador. Nunca la pide.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkHints</name>
    <message>
        <source>00950</source>
        <translation>Red de este ordenador</translation>
    </message>
    <message>
        <source>00951</source>
        <translation>Este ordenador está en %1 a 5 GHz; el altavoz solo se conecta a redes de 2,4 GHz. Elija el nombre de red de 2,4 GHz de su router.</translation>
    </message>
    <message>
        <source>00952</source>
        <translation>%1 es una red oculta: elija Otra… y su nombre ya estará rellenado.</translation>
    </message>
    <message>
        <source>00953</source>
        <translation>El altavoz aún no ve %1. Acerque el altavoz al router; la lista se renueva sola.</translation>
    </message>
    <message>
        <source>00954</source>
        <translation>Usar la contraseña de este ordenador</translation>
    </message>
    <message>
        <source>00955</source>
        <translation>Este ordenador no ha compartido la contraseña; introdúzcala.</translation>
    </message>
</context>
<context>
    <name>ComputerNetworkLookup</name>
    <message>
        <source>00962</source>
        <translation>NetworkManager no indica ninguna red Wi-Fi para este ordenador.</translation>
    </message>
    <message>
        <source>00963</source>
        <translation>NetworkManager se ha negado a compartir la contraseña guardada de la red de este ordenador.</translation>
    </message>
    <message>
        <source>00964</source>
        <translation>NetworkManager no tiene ninguna contraseña guardada para la red de este ordenador.</translation>
    </message>
</context>
<context>
    <name>CommandLineOptions</name>
    <message>
        <source>01030</source>
        <extracomment>The first line of "tavrin-air-setup --help"; as 00800 without its command.</extracomment>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>01031</source>
        <translation>Añade a su red Wi-Fi un altavoz Tavrin Air conectado por USB.</translation>
    </message>
    <message>
        <source>01032</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>01033</source>
        <translation>Muestra esta ayuda.</translation>
    </message>
    <message>
        <source>01034</source>
        <translation>Muestra la versión.</translation>
    </message>
    <message>
        <source>01035</source>
        <extracomment>%1 is the value word 01036.</extracomment>
        <translation>Usa el altavoz de %1, sea cual sea su identidad USB (se puede repetir).</translation>
    </message>
    <message>
        <source>01036</source>
        <extracomment>The value of --port, shown as "--port &lt;PATH&gt;" and used in 01035; as PATH (00842).</extracomment>
        <translation>RUTA</translation>
    </message>
    <message>
        <source>01037</source>
        <translation>Opción de desarrollo:</translation>
    </message>
    <message>
        <source>01038</source>
        <extracomment>What -stig does, first line.</extracomment>
        <translation>Registra el tráfico serie (con las contraseñas ocultas) en ~/Desktop/veltolog.</translation>
    </message>
    <message>
        <source>01039</source>
        <extracomment>What -stig does, second line.</extracomment>
        <translation>Acepta dos adaptadores USB-serie como altavoces.</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionNoUpdateWidget</name>
    <message>
        <source>00042</source>
        <translation>El altavoz ya está configurado</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Ya puede desconectar el cable USB.&lt;/p&gt;
&lt;p&gt;Para usar AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Conecte su iPod touch, iPad o iPhone a la misma red Wi‑Fi.&lt;/li&gt;
&lt;li&gt;Abra una app de música en su dispositivo.&lt;/li&gt;
&lt;li&gt;Coloque el control de volumen de la app de música en el tercio inferior de la escala.&lt;/li&gt;
&lt;li&gt;Toque el icono de AirPlay.&lt;/li&gt;
&lt;li&gt;Seleccione el sistema Tavrin Air en la lista de altavoces.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Haga clic aquí&lt;/a&gt; para registrar su producto.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Añadir otro altavoz</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Finalizar</translation>
    </message>
</context>
<context>
    <name>ConfirmedConnectionWidget</name>
    <message>
        <source>00042</source>
        <translation>El altavoz ya está configurado</translation>
    </message>
    <message>
        <source>00043</source>
        <translation>&lt;html&gt;&lt;body&gt;
&lt;p&gt;Ya puede desconectar el cable USB.&lt;/p&gt;
&lt;p&gt;Para usar AirPlay:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;Conecte su iPod touch, iPad o iPhone a la misma red Wi‑Fi.&lt;/li&gt;
&lt;li&gt;Abra una app de música en su dispositivo.&lt;/li&gt;
&lt;li&gt;Coloque el control de volumen de la app de música en el tercio inferior de la escala.&lt;/li&gt;
&lt;li&gt;Toque el icono de AirPlay.&lt;/li&gt;
&lt;li&gt;Seleccione el sistema Tavrin Air en la lista de altavoces.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;&lt;a href=&quot;%1&quot; style=&quot;color:#b4b4b4;&quot;&gt;Haga clic aquí&lt;/a&gt; para registrar su producto.&lt;/p&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>00044</source>
        <extracomment>Button: look for a software update for the speaker. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>00045</source>
        <extracomment>Button: set up another speaker (keep both the verb and the noun). The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Añadir otro altavoz</translation>
    </message>
    <message>
        <source>00046</source>
        <extracomment>Button: end the setup. It shares the screen with the File menu's Quit (00097): use a different word. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Finalizar</translation>
    </message>
</context>
<context>
    <name>ConnectionProgressWidget</name>
    <message>
        <source>00028</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ConnectionTimedOutWidget</name>
    <message>
        <source>00037</source>
        <translation>No se puede conectar</translation>
    </message>
    <message>
        <source>00038</source>
        <translation>No se puede conectar a la red. Es posible que la contraseña sea incorrecta. Vuelva a introducirla e inténtelo de nuevo, o pruebe con otra red.</translation>
    </message>
    <message>
        <source>00039</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>00201</source>
        <translation>Cierra este mensaje. La pantalla de configuración se abre de nuevo para que pueda volver a introducir la contraseña o elegir otra red.</translation>
    </message>
</context>
<context>
    <name>DriverInstallationFailedWidget</name>
    <message>
        <source>00003</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>00015</source>
        <translation>Error al instalar la regla de acceso al puerto serie.</translation>
    </message>
    <message>
        <source>00016</source>
        <translation>Se ha producido un problema al instalar la regla de acceso al puerto serie del altavoz. Póngase en contacto con el servicio de asistencia de Halvex.</translation>
    </message>
    <message>
        <source>00743</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>DriverInstalledNeedRebootWidget</name>
    <message>
        <source>00011</source>
        <translation>Desconecte el altavoz y vuelva a conectarlo</translation>
    </message>
    <message>
        <source>00012</source>
        <translation>La regla de acceso al puerto serie del altavoz se ha instalado correctamente. Desconecte el altavoz, vuelva a conectarlo y, a continuación, vuelva a ejecutar este programa para continuar.</translation>
    </message>
    <message>
        <source>00013</source>
        <extracomment>Button: reconnect the speaker later. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Reconectar luego</translation>
    </message>
    <message>
        <source>00014</source>
        <extracomment>Button: reconnect the speaker now. The button grows with its text: keep the whole meaning rather than shortening it.</extracomment>
        <translation>Reconectar ahora</translation>
    </message>
</context>
<context>
    <name>DriverInstalledWidget</name>
    <message>
        <source>00450</source>
        <translation>La regla de acceso al puerto serie está instalada</translation>
    </message>
    <message>
        <source>00451</source>
        <translation>Este programa ya puede usar el altavoz. Si el altavoz está conectado y la configuración no lo encuentra, desconéctelo y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>00452</source>
        <translation>Continuar</translation>
        </message>
</context>
<context>
    <name>EchoWidget</name>
    <message>
        <source>00620</source>
        <translation>Introducir texto:</translation>
    </message>
    <message>
        <source>00621</source>
        <translation>Texto devuelto:</translation>
    </message>
    <message>
        <source>00622</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>EndingNotifier</name>
    <message>
        <source>01281</source>
        <translation>El altavoz se ha conectado a la red.</translation>
    </message>
    <message>
        <source>01282</source>
        <translation>El altavoz no ha podido conectarse a la red.</translation>
    </message>
    <message>
        <source>01283</source>
        <translation>El software del altavoz se ha actualizado.</translation>
    </message>
    <message>
        <source>01284</source>
        <translation>El software del altavoz ya está actualizado.</translation>
    </message>
    <message>
        <source>01285</source>
        <translation>Error al actualizar el software del altavoz.</translation>
    </message>
    <message>
        <source>01286</source>
        <translation>Mostrar</translation>
    </message>
</context>
<context>
    <name>EulaWidget</name>
    <message>
        <source>00004</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>00005</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>00007</source>
        <translation>Acepto</translation>
    </message>
    <message>
        <source>00183</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>00184</source>
        <translation>El contrato de licencia de este programa. Utilice las teclas de flecha y de página para leerlo.</translation>
    </message>
    <message>
        <source>00185</source>
        <translation>Vuelve a la selección de idioma.</translation>
    </message>
    <message>
        <source>00186</source>
        <translation>Acepta el contrato de licencia y continúa con la configuración.</translation>
    </message>
    <message>
        <source>01201</source>
        <extracomment>The locale of this catalogue: it picks the licence page. Never shown.</extracomment>
        <translation>es_ES</translation>
    </message>
</context>
<context>
    <name>InstallingDriverWidget</name>
    <message>
        <source>00010</source>
        <translation>Instalando la regla de acceso al puerto serie del altavoz. Espere…</translation>
    </message>
</context>
<context>
    <name>LinuxUsbDriverInstaller</name>
    <message>
        <source>00453</source>
        <translation>La regla de acceso al puerto serie ya se está instalando.</translation>
    </message>
    <message>
        <source>00454</source>
        <translation>Este ordenador no tiene las herramientas para instalar la regla de acceso al puerto serie. Vuelva a instalar la aplicación Configuración Wi‑Fi de Tavrin Air desde su paquete.</translation>
    </message>
    <message>
        <source>00455</source>
        <translation>Se cerró la solicitud de la contraseña de administrador, por lo que no se instaló la regla de acceso al puerto serie.</translation>
    </message>
    <message>
        <source>00456</source>
        <translation>Este usuario no tiene permiso para instalar la regla de acceso al puerto serie. Consulte al administrador del ordenador.</translation>
    </message>
    <message>
        <source>00457</source>
        <translation>No se pudo instalar la regla de acceso al puerto serie.</translation>
    </message>
</context>
<context>
    <name>ManualNetworkSetupWidget</name>
    <message>
        <source>00020</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Nombre del altavoz</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Introduzca la contraseña de red</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>00027</source>
        <translation>Introduzca a continuación los datos de su red Wi‑Fi. Si tiene más de un Tavrin Air, elija un nombre único que le ayude a identificar el sistema, como «Altavoz Halvex del salón».</translation>
    </message>
    <message>
        <source>00028</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>00029</source>
        <translation>Tipo de seguridad</translation>
    </message>
    <message>
        <source>00142</source>
        <translation>Introduzca el nombre de la red Wi‑Fi</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>No se puede enviar esta configuración: introduzca un nombre de red, elija su seguridad y pulse Conectar de nuevo.</translation>
    </message>
</context>
<context>
    <name>ManyUsbConnections</name>
    <message>
        <source>00060</source>
        <translation>Varias conexiones USB</translation>
    </message>
    <message>
        <source>00061</source>
        <translation>Se han detectado varias conexiones USB. Solo puede configurar un sistema Tavrin Air a la vez. Desconecte los demás sistemas Halvex.</translation>
    </message>
</context>
<context>
    <name>NetworkSetupWidget</name>
    <message>
        <source>00005</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>00019</source>
        <translation>Seleccione su red e introduzca a continuación la contraseña de la red. Si tiene más de un Tavrin Air, elija un nombre único que le ayude a identificar el sistema, como «Altavoz Halvex del salón».</translation>
    </message>
    <message>
        <source>00020</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>00021</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>00022</source>
        <translation>Nombre del altavoz</translation>
    </message>
    <message>
        <source>00023</source>
        <translation>Seleccione su red Wi‑Fi</translation>
    </message>
    <message>
        <source>00024</source>
        <translation>Introduzca la contraseña de red</translation>
    </message>
    <message>
        <source>00025</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>00300</source>
        <translation>La contraseña debe tener al menos 8 caracteres.</translation>
    </message>
    <message>
        <source>00301</source>
        <translation>La contraseña es demasiado larga: como máximo 63 caracteres (las letras acentuadas y no latinas cuentan doble o más) o exactamente 64 dígitos hexadecimales.</translation>
    </message>
    <message>
        <source>00302</source>
        <translation>Una clave WEP tiene 5 o 13 caracteres, o 10 o 26 dígitos hexadecimales (0–9, A–F).</translation>
    </message>
    <message>
        <source>00303</source>
        <translation>La contraseña contiene un salto de línea u otro carácter invisible. Vuelva a introducirla.</translation>
    </message>
    <message>
        <source>00700</source>
        <translation>El nombre de esta red no se puede devolver al altavoz exactamente como se recibió, por lo que el altavoz no puede conectarse a ella desde aquí. Elija otra red.</translation>
    </message>
    <message>
        <source>00770</source>
        <translation>No se puede enviar esta configuración: introduzca un nombre de red, elija su seguridad y pulse Conectar de nuevo.</translation>
    </message>
    <message>
        <source>01300</source>
        <translation>Usar la misma red y contraseña que %1</translation>
    </message>
</context>
<context>
    <name>NoUsbConnection</name>
    <message>
        <source>00058</source>
        <translation>Para continuar, conecte el sistema Tavrin Air a este ordenador con el cable USB suministrado. Asegúrese de que el sistema Tavrin Air esté conectado a la corriente. Si el cable USB ya está conectado, pruebe a desconectarlo y volver a conectarlo.</translation>
    </message>
    <message>
        <source>00062</source>
        <translation>Conexión USB perdida</translation>
    </message>
</context>
<context>
    <name>PlugInBramlet</name>
    <message>
        <source>00057</source>
        <translation>Conexión USB</translation>
    </message>
    <message>
        <source>00058</source>
        <translation>Para continuar, conecte el sistema Tavrin Air a este ordenador con el cable USB suministrado. Asegúrese de que el sistema Tavrin Air esté conectado a la corriente. Si el cable USB ya está conectado, pruebe a desconectarlo y volver a conectarlo.</translation>
    </message>
</context>
<context>
    <name>PortAccessProblemWidget</name>
    <message>
        <source>00460</source>
        <translation>No se puede abrir el puerto serie del altavoz</translation>
    </message>
    <message>
        <source>00462</source>
        <translation>Otro programa está usando el puerto serie del altavoz. Cierre el programa indicado abajo; la configuración continuará sola en cuanto el puerto quede libre.</translation>
    </message>
    <message>
        <source>00468</source>
        <translation>Otro programa está usando el puerto serie del altavoz, pero no se puede saber cuál. Cierre los demás programas que puedan usar el puerto, como un terminal o una herramienta de puerto serie; la configuración continuará sola en cuanto el puerto quede libre.</translation>
    </message>
    <message>
        <source>00463</source>
        <translation>Un archivo de bloqueo sobrante bloquea el puerto serie del altavoz. Reinicie el ordenador o pida a su administrador que elimine el archivo de bloqueo.</translation>
    </message>
    <message>
        <source>00464</source>
        <translation>El puerto serie del altavoz pertenece a otro usuario de este ordenador. Desconecte el altavoz y vuelva a conectarlo, o pida al otro usuario que cierre la sesión.</translation>
    </message>
    <message>
        <source>00465</source>
        <translation>El altavoz está conectado, pero el ordenador no ha configurado su puerto serie. Desconecte el altavoz y vuelva a conectarlo. Si no se soluciona, pida a su administrador que revise el controlador serie USB del ordenador.</translation>
    </message>
    <message>
        <source>00466</source>
        <translation>El altavoz está conectado, pero otro controlador lo ha tomado. Cierre los programas que puedan usarlo y, después, desconecte el altavoz y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>00467</source>
        <translation>No se pudo abrir el puerto serie del altavoz. Desconecte el altavoz y vuelva a conectarlo.</translation>
    </message>
    <message>
        <source>00744</source>
        <translation>Este usuario no puede usar el puerto serie del altavoz. Desconecte el altavoz y vuelva a conectarlo. Si no sirve de nada, pida a su administrador que instale la regla de acceso del altavoz, o añada este usuario al grupo «dialout» (sudo usermod -aG dialout $USER) y vuelva a iniciar sesión. La configuración continúa por sí sola en cuanto se pueda abrir el puerto.</translation>
    </message>
    <message>
        <source>00745</source>
        <translation>Permitir el acceso</translation>
    </message>
    <message>
        <source>00746</source>
        <translation>O instale la regla de acceso desde la carpeta de código fuente y, después, desconecte el altavoz y vuelva a conectarlo:</translation>
    </message>
    <message>
        <source>00747</source>
        <translation>Comando que instala la regla de acceso</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>00017</source>
        <translation>Añadir el altavoz a la red</translation>
    </message>
    <message>
        <source>00018</source>
        <translation>Configuración Wi‑Fi&lt;sup&gt;®&lt;/sup&gt; de Tavrin&lt;sup&gt;®&lt;/sup&gt; Air</translation>
    </message>
    <message>
        <source>00026</source>
        <translation>Añadir el altavoz a la red</translation>
    </message>
    <message>
        <source>00030</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>00036</source>
        <translation>Conectando a la red. Esto puede tardar hasta 2 minutos. Espere…</translation>
    </message>
    <message>
        <source>00040</source>
        <translation>Cancelando la conexión…</translation>
    </message>
    <message>
        <source>00041</source>
        <translation>Configuración completada</translation>
    </message>
    <message>
        <source>00047</source>
        <translation>Buscando actualización…</translation>
    </message>
    <message>
        <source>00048</source>
        <translation>Descargando actualización…</translation>
    </message>
    <message>
        <source>00049</source>
        <translation>Instalando actualización…</translation>
    </message>
    <message>
        <source>00070</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>00074</source>
        <translation>*Obligatorio</translation>
    </message>
    <message>
        <source>00081</source>
        <translation>ID de producto:</translation>
    </message>
    <message>
        <source>00082</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>00084</source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>00092</source>
        <translation>Otra…</translation>
    </message>
    <message>
        <source>00095</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>00096</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>00097</source>
        <extracomment>File menu: quit the program. Must differ from the Finish button (00046) on the same screen.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>00100</source>
        <translation>No se ha podido actualizar el sistema Tavrin Air. Compruebe la conexión de red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>No se ha podido actualizar el sistema Tavrin Air. Puede seguir usando el sistema sin actualizar el software o volver a intentar la actualización. Si el problema persiste, póngase en contacto con el servicio de asistencia de Halvex.</translation>
    </message>
    <message>
        <source>00106</source>
        <translation>* Bloq Mayús activo</translation>
    </message>
    <message>
        <source>00108</source>
        <translation>Red:</translation>
    </message>
    <message>
        <source>00109</source>
        <translation>Información del ordenador</translation>
    </message>
    <message>
        <source>00113</source>
        <translation>No se ha podido actualizar el sistema Tavrin Air. Compruebe la conexión USB entre el sistema Tavrin Air y el ordenador y vuelva a intentar la actualización. Si el problema persiste, póngase en contacto con el servicio de asistencia de Halvex.</translation>
    </message>
    <message>
        <source>00130</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>00131</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>00132</source>
        <translation>Intensidad de la señal:</translation>
    </message>
    <message>
        <source>00135</source>
        <translation>Canal:</translation>
    </message>
    <message>
        <source>00136</source>
        <translation>Sistema operativo:</translation>
    </message>
    <message>
        <source>00137</source>
        <translation>Memoria total (MB):</translation>
    </message>
    <message>
        <source>00138</source>
        <translation>Memoria disponible (MB):</translation>
    </message>
    <message>
        <source>00143</source>
        <translation>Redes</translation>
    </message>
    <message>
        <source>00144</source>
        <translation>Nombre, Número de canal, Intensidad</translation>
    </message>
    <message>
        <source>00145</source>
        <translation>Sin conexión a Wi‑Fi</translation>
    </message>
    <message>
        <source>00146</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>00156</source>
        <translation>Dirección MAC:</translation>
    </message>
    <message>
        <source>01202</source>
        <translation>Versión del módulo de audio:</translation>
    </message>
    <message>
        <source>01203</source>
        <translation>Nivel de señal (RSSI, dBm):</translation>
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
        <translation>¿Salir mientras el altavoz se actualiza?</translation>
    </message>
    <message>
        <source>01288</source>
        <translation>El altavoz termina la actualización de software por sí solo. Manténgalo conectado a la corriente hasta que se haya reiniciado. Si sale ahora, este programa dejará de seguir la actualización y no podrá indicarle cómo ha terminado.</translation>
    </message>
    <message>
        <source>01289</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>01290</source>
        <translation>Seguir supervisando</translation>
    </message>
</context>
<context>
    <name>SelectLanguage</name>
    <message>
        <source>00085</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>00093</source>
        <translation>Seleccione su idioma.</translation>
    </message>
    <message>
        <source>00180</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>00181</source>
        <translation>Los idiomas en los que se puede mostrar este programa. Elija uno con las teclas de flecha y pulse Aceptar.</translation>
    </message>
    <message>
        <source>00182</source>
        <translation>Muestra el programa de configuración en el idioma seleccionado y continúa.</translation>
    </message>
</context>
<context>
    <name>SleepGuard</name>
    <message>
        <source>01280</source>
        <translation>Un altavoz Tavrin Air conectado por USB se está conectando a una red o actualizando su software.</translation>
    </message>
</context>
<context>
    <name>SpeakerLandingLine</name>
    <message>
        <source>00956</source>
        <translation>Dirección del altavoz: %1</translation>
    </message>
    <message>
        <source>00957</source>
        <translation>El altavoz está en la misma red que este ordenador.</translation>
    </message>
    <message>
        <source>00958</source>
        <translation>El altavoz no está en la red de este ordenador: la dirección del altavoz es %1 y este ordenador está en %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SpeakerRunList</name>
    <message>
        <source>01301</source>
        <translation>Altavoces configurados en esta sesión</translation>
    </message>
    <message>
        <source>01302</source>
        <translation>Copiar lista</translation>
    </message>
    <message>
        <source>01303</source>
        <translation>conectado</translation>
    </message>
    <message>
        <source>01304</source>
        <translation>actualizado</translation>
    </message>
    <message>
        <source>01305</source>
        <translation>error</translation>
    </message>
</context>
<context>
    <name>StigBlackboard</name>
    <message>
        <source>00600</source>
        <translation>Herramientas de desarrollo</translation>
    </message>
    <message>
        <source>00601</source>
        <translation>Tiempo de espera del proxy Bramlet (segundos)</translation>
    </message>
    <message>
        <source>00602</source>
        <translation>Tiempo de espera del proxy Bramlet introducido:</translation>
    </message>
    <message>
        <source>00603</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>00604</source>
        <translation>Selector de pantallas Velto</translation>
    </message>
    <message>
        <source>00605</source>
        <translation>Desactivar diálogos</translation>
    </message>
    <message>
        <source>00606</source>
        <translation>Activar diálogos</translation>
    </message>
    <message>
        <source>00607</source>
        <translation>Ver mensajes Velto</translation>
    </message>
    <message>
        <source>00608</source>
        <translation>Segundos enteros de 1 a 99. Pulse Intro para aplicar; cualquier otro valor se ignora.</translation>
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
        <translation>Solución de problemas</translation>
    </message>
    <message>
        <source>00091</source>
        <translation>Asistencia</translation>
    </message>
</context>
<context>
    <name>UpdateNotNeededWidget</name>
    <message>
        <source>00055</source>
        <translation>No es necesario actualizar el software</translation>
    </message>
    <message>
        <source>00056</source>
        <translation>Su sistema Tavrin Air ya está actualizado. Puede empezar a usar el sistema o añadir otro altavoz a la red.</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>UpdateProgressWidget</name>
    <message>
        <source>00152</source>
        <translation>Actualizando el software del sistema Tavrin Air</translation>
    </message>
    <message>
        <source>00153</source>
        <translation>Esto puede tardar hasta 5 minutos. No desconecte el sistema Tavrin Air del ordenador ni de la corriente.</translation>
    </message>
</context>
<context>
    <name>UpdateSuccessfulWidget</name>
    <message>
        <source>00050</source>
        <translation>Software actualizado correctamente</translation>
    </message>
    <message>
        <source>00051</source>
        <translation>El sistema Tavrin Air se ha actualizado correctamente. Ya puede empezar a usar el sistema o configurar otro altavoz.</translation>
    </message>
    <message>
        <source>00085</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>UpdateUnsuccessfulWidget</name>
    <message>
        <source>00028</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>00053</source>
        <translation>Error al actualizar el software</translation>
    </message>
    <message>
        <source>00098</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>00101</source>
        <translation>No se ha podido actualizar el sistema Tavrin Air. Puede seguir usando el sistema sin actualizar el software o volver a intentar la actualización. Si el problema persiste, póngase en contacto con el servicio de asistencia de Halvex.</translation>
    </message>
</context>
<context>
    <name>VeltoMessagesWidget</name>
    <message>
        <source>00610</source>
        <translation>Mensajes Velto</translation>
    </message>
    <message>
        <source>00611</source>
        <translation>Guardar…</translation>
    </message>
    <message>
        <source>00612</source>
        <translation>Guardar mensajes Velto</translation>
    </message>
    <message>
        <source>00613</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>00614</source>
        <translation>No se han podido guardar los mensajes en %1.</translation>
    </message>
    <message>
        <source>00615</source>
        <translation>Escribe en un archivo las líneas mostradas, con las contraseñas ocultas.</translation>
    </message>
    <message>
        <source>00720</source>
        <translation>El archivo es un enlace que pertenece a otro usuario. Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>VeltoProtocolVersionWidget</name>
    <message>
        <source>00147</source>
        <translation>Debe actualizar la aplicación de configuración para continuar. Vaya a &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; para descargar la versión más reciente.</translation>
    </message>
    <message>
        <source>00200</source>
        <translation>Se requiere una actualización de software</translation>
    </message>
</context>
<context>
    <name>VeltoUiBusyWidget</name>
    <message>
        <source>00140</source>
        <translation>Buscando redes inalámbricas…</translation>
    </message>
</context>
</TS>
