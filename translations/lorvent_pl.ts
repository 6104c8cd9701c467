<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>CommandLineRun</name>
    <message>
        <source>the run was stopped</source>
        <translation>pobieranie zostało zatrzymane</translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation>serwis odmówił pobierania</translation>
    </message>
    <message>
        <source>a language code was refused</source>
        <translation>odrzucono kod języka</translation>
    </message>
</context>
<context>
    <name>ContainerFacts</name>
    <message>
        <source>Reads no container facts: FFmpeg&apos;s libraries are missing (%1).</source>
        <extracomment>%1 is the system loader&apos;s reason, as it gives it</extracomment>
        <translation>Informacje o kontenerze nie są odczytywane: brak bibliotek FFmpeg (%1).</translation>
    </message>
    <message>
        <source>Reads no container facts: %1.</source>
        <extracomment>%1 names the module that cannot be loaded and why, in the loader&apos;s words</extracomment>
        <translation>Informacje o kontenerze nie są odczytywane: %1.</translation>
    </message>
</context>
<context>
    <name>DownloadRun</name>
    <message>
        <source>%1 %2</source>
        <extracomment>A failure&apos;s headline, then its cause, on one line.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 lies beside the movie</source>
        <translation>%1 znajduje się obok filmu</translation>
    </message>
    <message>
        <source>the run was stopped</source>
        <translation>pobieranie zostało zatrzymane</translation>
    </message>
    <message>
        <source>%1 had %2</source>
        <extracomment>%1 is a source&apos;s label, %2 a language&apos;s code, such as &quot;SubDB had HRV&quot;.</extracomment>
        <translation>%1 miał napisy %2</translation>
    </message>
    <message>
        <source>its session could not be opened: %1</source>
        <translation>nie udało się otworzyć sesji: %1</translation>
    </message>
    <message>
        <source>it refused the session</source>
        <translation>odmówił otwarcia sesji</translation>
    </message>
    <message>
        <source>a source refused the run</source>
        <translation>serwis odmówił pobierania</translation>
    </message>
    <message>
        <source>the run ended</source>
        <translation>pobieranie zakończyło się</translation>
    </message>
    <message>
        <source>%1 was served</source>
        <translation>otrzymano %1</translation>
    </message>
    <message>
        <source>it stopped serving earlier in the run: %1</source>
        <translation>wcześniej podczas tego pobierania przestał udostępniać napisy: %1</translation>
    </message>
    <message>
        <source>served %1 (not installed)</source>
        <extracomment>%1 is what came in place of a subtitle, such as an advertisement.</extracomment>
        <translation>otrzymano %1 (nie zapisano)</translation>
    </message>
</context>
<context>
    <name>FailureCause</name>
    <message numerus="yes">
        <source>%n milliseconds</source>
        <translation>
            <numerusform>%n milisekunda</numerusform>
            <numerusform>%n milisekundy</numerusform>
            <numerusform>%n milisekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekunda</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not resolve host: %1.</source>
        <translation>Nie można rozwiązać nazwy hosta: %1.</translation>
    </message>
    <message>
        <source>The connection was refused by %1.</source>
        <translation>Połączenie zostało odrzucone przez %1.</translation>
    </message>
    <message>
        <source>Could not connect to %1 within %2.</source>
        <translation>Nie można połączyć się z %1 w wyznaczonym czasie (%2).</translation>
    </message>
    <message>
        <source>The server did not answer within %1.</source>
        <translation>Serwer nie odpowiedział w wyznaczonym czasie (%1).</translation>
    </message>
    <message>
        <source>The server stopped sending its answer for %1.</source>
        <translation>Serwer przestał przesyłać odpowiedź; czas oczekiwania: %1.</translation>
    </message>
    <message>
        <source>The server did not finish its answer within %1.</source>
        <translation>Serwer nie dokończył odpowiedzi w wyznaczonym czasie (%1).</translation>
    </message>
    <message>
        <source>The connection to %1 failed: %2.</source>
        <extracomment>%2 is the network library&apos;s own description of the failure, in English.</extracomment>
        <translation>Połączenie z %1 nie powiodło się: %2.</translation>
    </message>
    <message>
        <source>The service refused the API key, the username or the password</source>
        <translation>Serwis odrzucił klucz API, nazwę użytkownika lub hasło</translation>
    </message>
    <message>
        <source>The service refused the API key</source>
        <translation>Serwis odrzucił klucz API</translation>
    </message>
    <message>
        <source>The service still refused too many requests in a row after waiting</source>
        <translation>Mimo odczekania serwis nadal odrzucał żądania jako zbyt liczne</translation>
    </message>
    <message>
        <source>with the status %1</source>
        <extracomment>Follows &quot;The server answered&quot; or a refusal&apos;s meaning and &quot;(&quot;.</extracomment>
        <translation>status %1</translation>
    </message>
    <message>
        <source>status %1</source>
        <translation>status %1</translation>
    </message>
    <message>
        <source>%1, a web page in place of the service&apos;s answer</source>
        <translation>%1, strona WWW zamiast odpowiedzi serwisu</translation>
    </message>
    <message>
        <source>The server answered %1.</source>
        <translation>Odpowiedź serwera: %1.</translation>
    </message>
    <message>
        <source>%1 (%2).</source>
        <extracomment>A refusal&apos;s meaning, then what the server answered.</extracomment>
        <translation>%1 (%2).</translation>
    </message>
</context>
<context>
    <name>FolderScan</name>
    <message>
        <source>Cannot list the folder &quot;%1&quot;: %2</source>
        <extracomment>%2 is the system&apos;s reason, in English.</extracomment>
        <translation>Nie można odczytać zawartości katalogu „%1”: %2</translation>
    </message>
</context>
<context>
    <name>GestdownClient</name>
    <message>
        <source>Gestdown was still refreshing after Lorvent waited %1 seconds for it in this run</source>
        <translation>Gestdown nadal odświeżał dane, mimo że Lorvent czekał na niego %1 s podczas tego pobierania</translation>
    </message>
    <message>
        <source>Gestdown refused too many requests</source>
        <translation>Gestdown odrzucił żądania jako zbyt liczne</translation>
    </message>
    <message>
        <source>Gestdown no longer has the subtitle</source>
        <translation>Gestdown nie ma już tych napisów</translation>
    </message>
</context>
<context>
    <name>GestdownSource</name>
    <message>
        <source>TV episodes only</source>
        <translation>tylko odcinki seriali</translation>
    </message>
    <message>
        <source>the name tells no season</source>
        <translation>nazwa nie zawiera numeru sezonu</translation>
    </message>
    <message>
        <source>the name tells no show</source>
        <translation>nazwa nie zawiera tytułu serialu</translation>
    </message>
    <message>
        <source>the show&apos;s name has fewer than %1 characters</source>
        <translation>liczba znaków w tytule serialu jest mniejsza niż %1</translation>
    </message>
</context>
<context>
    <name>HttpClient</name>
    <message>
        <source>The answer is larger than the limit of %1 bytes</source>
        <translation>Rozmiar odpowiedzi przekracza limit %1 B</translation>
    </message>
</context>
<context>
    <name>MembershipAdvertisement</name>
    <message>
        <source>OpenSubtitles served an advertisement for its paid membership instead of subtitles; Lorvent did not install it.
opensubtitles.org now serves subtitles to paying members only. Lorvent can use opensubtitles.com instead, with a free API key.</source>
        <translation>OpenSubtitles zamiast napisów przesłał reklamę płatnego członkostwa; Lorvent jej nie zapisał.
opensubtitles.org udostępnia teraz napisy tylko płacącym członkom. Lorvent może zamiast tego korzystać z opensubtitles.com z bezpłatnym kluczem API.</translation>
    </message>
    <message>
        <source>an advertisement for the paid membership of OpenSubtitles instead of the subtitle</source>
        <extracomment>Follows &quot;served&quot;.</extracomment>
        <translation>reklamę płatnego członkostwa w OpenSubtitles zamiast napisów</translation>
    </message>
</context>
<context>
    <name>ModuleLoader</name>
    <message>
        <source>it is in none of the folders where the program looks for it (%1)</source>
        <translation>nie ma go w żadnym z katalogów, w których program go szuka (%1)</translation>
    </message>
    <message>
        <source>The module %1 cannot be loaded: %2</source>
        <translation>Nie można załadować modułu %1: %2</translation>
    </message>
</context>
<context>
    <name>MovieKeys</name>
    <message>
        <source>The movie file could not be read.</source>
        <translation>Nie można odczytać pliku filmu.</translation>
    </message>
    <message>
        <source>The movie&apos;s name tells no title to search by.</source>
        <translation>Nazwa filmu nie zawiera tytułu, według którego można wyszukiwać.</translation>
    </message>
</context>
<context>
    <name>MovieOutcome</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>MovieReport</name>
    <message>
        <source>failed: %1</source>
        <translation>niepowodzenie: %1</translation>
    </message>
    <message>
        <source>not asked (it could not be reached earlier in the run): %1</source>
        <translation>nie odpytano (był nieosiągalny wcześniej podczas tego pobierania): %1</translation>
    </message>
    <message>
        <source>not asked (%1)</source>
        <translation>nie odpytano (%1)</translation>
    </message>
    <message>
        <source>not answered (%1)</source>
        <translation>brak odpowiedzi (%1)</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <extracomment>A source&apos;s label, a language&apos;s code, then what became of asking it.</extracomment>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>nothing</source>
        <extracomment>No fact of the movie&apos;s name, in &quot;agreed: nothing&quot; or &quot;differed: nothing&quot;.</extracomment>
        <translation>brak</translation>
    </message>
    <message>
        <source>%1; agreed: %2; differed: %3</source>
        <extracomment>%1 is a release&apos;s name; %2 and %3 list facts such as &quot;source BluRay, year 1995&quot;.</extracomment>
        <translation>%1; zgodne: %2; różne: %3</translation>
    </message>
</context>
<context>
    <name>NapiprojektClient</name>
    <message>
        <source>Napiprojekt refused too many requests</source>
        <translation>Napiprojekt odrzucił żądania jako zbyt liczne</translation>
    </message>
</context>
<context>
    <name>NapiprojektSource</name>
    <message>
        <source>Polish subtitles only</source>
        <extracomment>Why a service was not asked: follows &quot;not asked (&quot;.</extracomment>
        <translation>tylko napisy polskie</translation>
    </message>
</context>
<context>
    <name>OutcomeText</name>
    <message numerus="yes">
        <source>%n results</source>
        <translation>
            <numerusform>%n wynik</numerusform>
            <numerusform>%n wyniki</numerusform>
            <numerusform>%n wyników</numerusform>
        </translation>
    </message>
    <message>
        <source>a result that %1</source>
        <extracomment>%1 is how the result misfits, such as &quot;ends 4 min 12 s after the movie&quot;.</extracomment>
        <translation>wynik, który %1</translation>
    </message>
    <message>
        <source>passed over %1</source>
        <translation>pominięto %1</translation>
    </message>
    <message>
        <source>converted from %1 to %2 frames a second</source>
        <translation>przekonwertowano z %1 na %2 kl./s</translation>
    </message>
    <message>
        <source>its encoding could not be told: saved as it came</source>
        <translation>nie rozpoznano kodowania: zapisano bez zmian</translation>
    </message>
    <message>
        <source>UTF-8 already</source>
        <translation>już w UTF-8</translation>
    </message>
    <message>
        <source>converted to UTF-8 from %1</source>
        <translation>przekonwertowano na UTF-8 z %1</translation>
    </message>
    <message>
        <source>a forced subtitle (foreign parts only) installed too</source>
        <translation>zapisano też napisy wymuszone (tylko fragmenty obcojęzyczne)</translation>
    </message>
    <message>
        <source>served by name: %1</source>
        <translation>otrzymano (wyszukiwanie po nazwie): %1</translation>
    </message>
    <message>
        <source>served</source>
        <translation>otrzymano</translation>
    </message>
    <message>
        <source>%1 made by a machine or an AI</source>
        <translation>%1 (napisy maszynowe lub z AI)</translation>
    </message>
    <message>
        <source>%1 of foreign parts only</source>
        <translation>%1 (tylko fragmenty obcojęzyczne)</translation>
    </message>
    <message>
        <source>no subtitle</source>
        <translation>brak napisów</translation>
    </message>
    <message>
        <source>no subtitle (passed over %1)</source>
        <translation>brak napisów (pominięto %1)</translation>
    </message>
    <message>
        <source> and </source>
        <translation> i </translation>
    </message>
</context>
<context>
    <name>RestClient</name>
    <message>
        <source>The download link expired twice</source>
        <translation>Link do pobrania dwukrotnie wygasł</translation>
    </message>
    <message>
        <source>The file server could not serve the subtitle</source>
        <translation>Serwer plików nie mógł udostępnić napisów</translation>
    </message>
</context>
<context>
    <name>RestErrors</name>
    <message>
        <source>The download limit is reached</source>
        <translation>Osiągnięto limit pobrań</translation>
    </message>
</context>
<context>
    <name>RestPacing</name>
    <message>
        <source>The service asks to wait %1 seconds before the next request, longer than Lorvent waits</source>
        <translation>Serwis prosi o odczekanie %1 s przed kolejnym żądaniem, a to dłużej, niż czeka Lorvent</translation>
    </message>
</context>
<context>
    <name>RestSource</name>
    <message>
        <source>The download limit of %1 is reached.</source>
        <translation>Osiągnięto limit pobrań serwisu %1.</translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews on %2.</source>
        <translation>Osiągnięto limit pobrań serwisu %1; zostanie odnowiony %2.</translation>
    </message>
    <message>
        <source>The download limit of %1 is reached; it renews in %2.</source>
        <extracomment>%2 is the service&apos;s own words, in English, such as &quot;23 hours and 12 minutes&quot;.</extracomment>
        <translation>Osiągnięto limit pobrań serwisu %1; zostanie odnowiony za: %2.</translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation>%1
%2 nie będzie już odpytywany podczas tego pobierania.</translation>
    </message>
    <message>
        <source>No password was given for %1.</source>
        <translation>Nie podano hasła dla %1.</translation>
    </message>
</context>
<context>
    <name>RunSources</name>
    <message>
        <source>switched off in Services</source>
        <translation>wyłączony w oknie Serwisy</translation>
    </message>
</context>
<context>
    <name>SourceDescription</name>
    <message>
        <source>TV episodes by show, season and episode, English and more; no account or key.</source>
        <translation>Napisy do odcinków seriali wyszukiwane po tytule serialu, numerze sezonu i odcinka, po angielsku i w innych językach; nie wymaga konta ani klucza.</translation>
    </message>
    <message>
        <source>Ask &amp;Gestdown</source>
        <translation>Odpytuj &amp;Gestdown</translation>
    </message>
    <message>
        <source>Polish subtitles by the movie&apos;s own hash; no account or key.</source>
        <translation>Polskie napisy wyszukiwane po sumie kontrolnej pliku filmu; nie wymaga konta ani klucza.</translation>
    </message>
    <message>
        <source>Ask &amp;Napiprojekt</source>
        <translation>Odpytuj &amp;Napiprojekt</translation>
    </message>
    <message>
        <source>%1 accepts the API key.
Without an account it allows %2 downloads a day from your address; for more, enter the username and password of a free account.</source>
        <extracomment>%1 is the service&apos;s name, %2 a number of downloads</extracomment>
        <translation>%1 akceptuje klucz API.
Bez konta dzienny limit pobrań z Twojego adresu IP wynosi %2; aby pobierać więcej, wprowadź nazwę użytkownika i hasło bezpłatnego konta.</translation>
    </message>
    <message>
        <source>%1 accepts the account %2.</source>
        <translation>%1 akceptuje konto %2.</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s hash, and by its name over REST.</source>
        <translation>Napisy wyszukiwane po sumie kontrolnej filmu, a przez REST także po jego nazwie.</translation>
    </message>
    <message>
        <source>OpenSubtitles &amp;protocol:</source>
        <translation>&amp;Protokół OpenSubtitles:</translation>
    </message>
    <message>
        <source>XML-RPC (opensubtitles.org)</source>
        <translation>XML-RPC (opensubtitles.org)</translation>
    </message>
    <message>
        <source>REST (opensubtitles.com)</source>
        <translation>REST (opensubtitles.com)</translation>
    </message>
    <message>
        <source>&amp;API key:</source>
        <translation>&amp;Klucz API:</translation>
    </message>
    <message>
        <source>&amp;Username:</source>
        <translation>Nazwa &amp;użytkownika:</translation>
    </message>
    <message>
        <source>none: the API key alone</source>
        <translation>brak: tylko klucz API</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>Make a free API key on the &lt;a&gt;API consumers page of opensubtitles.com&lt;/a&gt;;&lt;br&gt;paste it here (Ctrl+V) to use REST.</source>
        <translation>Utwórz bezpłatny klucz API na &lt;a&gt;stronie „API consumers” w opensubtitles.com&lt;/a&gt;;&lt;br&gt;wklej go tutaj (Ctrl+V), aby korzystać z REST.</translation>
    </message>
    <message>
        <source>%1 over REST needs your API key.</source>
        <translation>%1 przez REST wymaga klucza API.</translation>
    </message>
    <message>
        <source>Enter your %1 API key to check it.</source>
        <translation>Wprowadź klucz API %1, aby go sprawdzić.</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s hash; no account or key.</source>
        <translation>Napisy wyszukiwane po sumie kontrolnej filmu; nie wymaga konta ani klucza.</translation>
    </message>
    <message>
        <source>Ask &amp;SubDB</source>
        <translation>Odpytuj &amp;SubDB</translation>
    </message>
    <message>
        <source>Subtitles by the movie&apos;s name, in many languages; needs a free API key.</source>
        <translation>Napisy wyszukiwane po nazwie filmu, w wielu językach; wymaga bezpłatnego klucza API.</translation>
    </message>
    <message>
        <source>SubDL API ke&amp;y:</source>
        <translation>&amp;Klucz API SubDL:</translation>
    </message>
    <message>
        <source>none: SubDL is not asked</source>
        <translation>brak: SubDL nie jest odpytywany</translation>
    </message>
    <message>
        <source>&lt;a&gt;Make a free SubDL API key&lt;/a&gt; (searched by name only)</source>
        <translation>&lt;a&gt;Utwórz bezpłatny klucz API SubDL&lt;/a&gt; (wyszukiwanie tylko po nazwie)</translation>
    </message>
    <message>
        <source>%1 accepts the API key.</source>
        <translation>%1 akceptuje klucz API.</translation>
    </message>
</context>
<context>
    <name>SourceFailure</name>
    <message>
        <source>Cannot login to %1!</source>
        <translation>Nie można zalogować się do %1!</translation>
    </message>
    <message>
        <source>Cannot save a subtitle from %1!</source>
        <translation>Nie można zapisać napisów z %1!</translation>
    </message>
    <message>
        <source>Error getting response from %1!</source>
        <translation>Błąd odbierania odpowiedzi od %1!</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <extracomment>A failure&apos;s headline, then its cause on the next line.</extracomment>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>%1
%2 is not asked again in this run.</source>
        <translation>%1
%2 nie będzie już odpytywany podczas tego pobierania.</translation>
    </message>
</context>
<context>
    <name>SubDLClient</name>
    <message>
        <source>SubDL refused too many requests</source>
        <translation>SubDL odrzucił żądania jako zbyt liczne</translation>
    </message>
</context>
<context>
    <name>SubtitlesInside</name>
    <message>
        <source>%1 text track %2 lies inside the movie</source>
        <extracomment>%1 is a language&apos;s English name, such as &quot;English&quot;, %2 the track&apos;s number.</extracomment>
        <translation>ścieżka tekstowa %2 (%1) znajduje się w pliku filmu</translation>
    </message>
</context>
<context>
    <name>Waits</name>
    <message>
        <source>nothing found on %1; asked again after %2</source>
        <extracomment>Both are a date and a time, such as 2026-12-14 21:05.</extracomment>
        <translation>nic nie znaleziono (%1); ponowne odpytanie po %2</translation>
    </message>
</context>
<context>
    <name>XmlRpcSource</name>
    <message>
        <source>The service answered with the status &quot;%1&quot;.</source>
        <translation>Serwis odpowiedział statusem „%1”.</translation>
    </message>
</context>
<context>
    <name>lorvent::DownloadsLeft</name>
    <message numerus="yes">
        <source>%n of %1 downloads left</source>
        <translation>
            <numerusform>pozostało %n z %1 pobrań</numerusform>
            <numerusform>pozostały %n z %1 pobrań</numerusform>
            <numerusform>pozostało %n z %1 pobrań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n download left</source>
        <translation>
            <numerusform>pozostało %n pobranie</numerusform>
            <numerusform>pozostały %n pobrania</numerusform>
            <numerusform>pozostało %n pobrań</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n downloads left</source>
        <translation>
            <numerusform>pozostało %n pobranie</numerusform>
            <numerusform>pozostały %n pobrania</numerusform>
            <numerusform>pozostało %n pobrań</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, renewed on %2</source>
        <extracomment>%1 is how many downloads are left, %2 the day and hour they are renewed.</extracomment>
        <translation>%1, odnowienie: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the name of the service, %2 the downloads it has left.</extracomment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>lorvent::MovieListModel</name>
    <message>
        <source>Movie file(s)</source>
        <extracomment>The column headers: the movies, and the subtitles found for each.</extracomment>
        <translation>Pliki filmów</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Znalezione</translation>
    </message>
</context>
<context>
    <name>lorvent::QtPrompts</name>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>lorvent::SourceSection</name>
    <message>
        <source>A password is stored in the system keyring.</source>
        <translation>Hasło jest przechowywane w systemowej bazie kluczy.</translation>
    </message>
    <message>
        <source>A password is kept for this session only, until Lorvent ends.</source>
        <translation>Hasło jest przechowywane tylko w tej sesji, do zamknięcia programu Lorvent.</translation>
    </message>
    <message>
        <source>The password in the system keyring was refused by %1; it is asked for at the next login.</source>
        <extracomment>%1 is the name of the service.</extracomment>
        <translation>%1 odrzucił hasło z systemowej bazy kluczy; przy następnym logowaniu pojawi się prośba o hasło.</translation>
    </message>
    <message>
        <source>No password is stored.</source>
        <translation>Nie zapisano hasła.</translation>
    </message>
    <message>
        <source>Check %1</source>
        <translation>Sprawdź %1</translation>
    </message>
    <message>
        <source>&amp;Forget password</source>
        <translation>&amp;Zapomnij hasło</translation>
    </message>
    <message>
        <source>kept in the system keyring</source>
        <translation>przechowywane w systemowej bazie kluczy</translation>
    </message>
    <message>
        <source>kept until Lorvent ends: no keyring runs</source>
        <translation>przechowywane do zamknięcia programu Lorvent: baza kluczy nie działa</translation>
    </message>
</context>
<context>
    <name>lorvent::SourceState</name>
    <message>
        <source>needs a key</source>
        <translation>wymaga klucza</translation>
    </message>
    <message>
        <source>off</source>
        <extracomment>A source switched off.</extracomment>
        <translation>wyłączony</translation>
    </message>
    <message>
        <source>refused the key on %1</source>
        <extracomment>%1 is a day such as &quot;18 Dec&quot;.</extracomment>
        <translation>odrzucił klucz dnia %1</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>gotowy</translation>
    </message>
</context>
<context>
    <name>lorvent::SourcesGoneOffer</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Asks them from now on: they need no key or account</source>
        <translation>Od teraz będą odpytywane: nie wymagają klucza ani konta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message numerus="yes">
        <source>%1 did not answer: out of reach or gone.</source>
        <translation>
            <numerusform>%1 nie odpowiedział: jest nieosiągalny lub przestał istnieć.</numerusform>
            <numerusform>%1 nie odpowiedziały: są nieosiągalne lub przestały istnieć.</numerusform>
            <numerusform>%1 nie odpowiedziały: są nieosiągalne lub przestały istnieć.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch on %1</source>
        <translation>Włącz %1</translation>
    </message>
    <message>
        <source>%1 key</source>
        <translation>Klucz %1</translation>
    </message>
</context>
<context>
    <name>lorvent::SubtitleFilesBox</name>
    <message>
        <source>Subtitle files</source>
        <translation>Pliki napisów</translation>
    </message>
    <message>
        <source>Put the &amp;language in subtitle names</source>
        <translation>Dodawaj &amp;język do nazw plików napisów</translation>
    </message>
    <message>
        <source>Heat.en.srt instead of Heat.srt, which every media player reads: a movie keeps a subtitle per language, and forced subtitles (foreign parts only) are kept as Heat.en.forced.srt.</source>
        <translation>Heat.en.srt zamiast Heat.srt (który odczyta każdy odtwarzacz): film ma wtedy osobne napisy dla każdego języka, a napisy wymuszone (tylko fragmenty obcojęzyczne) są zapisywane jako Heat.en.forced.srt.</translation>
    </message>
    <message>
        <source>Save subtitles as UTF-&amp;8</source>
        <translation>Zapisuj napisy w UTF-&amp;8</translation>
    </message>
    <message>
        <source>Converts subtitles written in an older code page, such as Windows-1250, so that every player shows their letters.</source>
        <translation>Konwertuje napisy zapisane w starszej stronie kodowej, np. Windows-1250, aby każdy odtwarzacz poprawnie wyświetlał litery.</translation>
    </message>
    <message>
        <source>either</source>
        <extracomment>Subtitles for the hearing impaired: taken or not, preferred, or avoided.</extracomment>
        <translation>obojętnie</translation>
    </message>
    <message>
        <source>prefer</source>
        <translation>preferuj</translation>
    </message>
    <message>
        <source>avoid</source>
        <translation>unikaj</translation>
    </message>
    <message>
        <source>Allow subtitles made by a &amp;machine or an AI</source>
        <translation>Zezwalaj na napisy tworzone &amp;maszynowo lub przez AI</translation>
    </message>
    <message>
        <source>Subtitles that the service says were translated by a machine or an AI are passed over unless this is checked.</source>
        <translation>Napisy, które według serwisu zostały przetłumaczone maszynowo lub przez AI, są pomijane, chyba że ta opcja jest zaznaczona.</translation>
    </message>
    <message>
        <source>Pass over subtitles that do not &amp;fit the movie</source>
        <translation>Pomijaj napisy niedopasowane do &amp;filmu</translation>
    </message>
    <message>
        <source>A subtitle found by name, not by the movie&apos;s hash, is not installed when it ends more than a minute (or 2% of the movie) after the movie, or ends before 60% of it: the next result is tried.</source>
        <translation>Napisy znalezione po nazwie, a nie po sumie kontrolnej filmu, nie są zapisywane, jeśli kończą się ponad minutę (lub 2% długości filmu) po jego końcu albo przed upływem 60% filmu: wtedy sprawdzany jest następny wynik.</translation>
    </message>
    <message>
        <source>Convert subtitles to the movie&apos;s frame &amp;rate</source>
        <translation>Konwertuj napisy do liczby &amp;klatek na sekundę filmu</translation>
    </message>
    <message>
        <source>A subtitle found by name that is timed for another frame rate than the movie&apos;s is converted by the service that can (OpenSubtitles over REST), and passed over at the others.</source>
        <translation>Napisy znalezione po nazwie, dopasowane do innej liczby klatek na sekundę niż film, są konwertowane przez serwis, który to umożliwia (OpenSubtitles przez REST), a w pozostałych serwisach są pomijane.</translation>
    </message>
    <message>
        <source>Subtitles for the &amp;hearing impaired:</source>
        <translation>Napisy dla &amp;niesłyszących:</translation>
    </message>
</context>
<context>
    <name>lorvent::TFLanguages</name>
    <message>
        <source>Lorvent - language</source>
        <translation>Lorvent - język</translation>
    </message>
    <message>
        <source>Primary:</source>
        <translation>Podstawowy:</translation>
    </message>
    <message>
        <source>Secondary:</source>
        <translation>Dodatkowy:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Language codes</source>
        <translation>Kody języków</translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Kody języków muszą mieć 3 znaki!</translation>
    </message>
    <message>
        <source>Language selection</source>
        <translation>Wybór języka</translation>
    </message>
    <message>
        <source>Primary and secondary language should be different!</source>
        <translation>Język podstawowy i dodatkowy powinny być różne!</translation>
    </message>
    <message>
        <source>The language settings could not be saved.
%1</source>
        <translation>Nie można zapisać ustawień języka.
%1</translation>
    </message>
</context>
<context>
    <name>lorvent::TFMain</name>
    <message>
        <source>%1

Open the Services dialog?</source>
        <translation>%1

Otworzyć okno Serwisy?</translation>
    </message>
    <message>
        <source>Add movies</source>
        <translation>Dodaj filmy</translation>
    </message>
    <message>
        <source>Add file</source>
        <translation>Dodaj plik</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>Dodaj katalog</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Usuń wszystko</translation>
    </message>
    <message>
        <source>Get all subtitles for this language(s)</source>
        <translation>Pobierz wszystkie napisy w tych językach</translation>
    </message>
    <message>
        <source>Download Subtitles</source>
        <translation>Pobierz napisy</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Serwisy</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Tip: Use drag &amp; drop to add movie files and folders</source>
        <translation>Wskazówka: pliki filmów i katalogi można dodać, przeciągając je i upuszczając</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Kod języka</translation>
    </message>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Kody języków muszą mieć 3 znaki!</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no file on disk has the name that the file dialog gave. The dialog cannot give back a name in another encoding than the system&apos;s; add the folder that holds the file instead</source>
        <translation>Nie można dodać „%1”: na dysku nie ma pliku o nazwie zwróconej przez okno wyboru pliku. Okno nie może zwrócić nazwy w kodowaniu innym niż systemowe; zamiast tego należy dodać katalog zawierający ten plik</translation>
    </message>
    <message>
        <source>Choose a movie folder</source>
        <translation>Wybierz katalog z filmami</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot;: no folder on disk has the name that the folder dialog gave</source>
        <translation>Nie można dodać „%1”: na dysku nie ma katalogu o nazwie zwróconej przez okno wyboru katalogu</translation>
    </message>
    <message>
        <source>Are you sure you want to stop?</source>
        <translation>Czy na pewno zatrzymać pobieranie?</translation>
    </message>
    <message>
        <source>Download subtitles from:</source>
        <translation>Pobieraj napisy z:</translation>
    </message>
    <message>
        <source>Author: %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Wersja: %1</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <translation>Licencja: %1</translation>
    </message>
</context>
<context>
    <name>lorvent::TFServices</name>
    <message>
        <source>Lorvent - services</source>
        <translation>Lorvent - serwisy</translation>
    </message>
    <message>
        <source>Runs</source>
        <translation>Pobieranie</translation>
    </message>
    <message>
        <source>Also search by &amp;name when the hash finds nothing</source>
        <translation>Szukaj także po &amp;nazwie, gdy wyszukiwanie po sumie kontrolnej nic nie da</translation>
    </message>
    <message>
        <source>S&amp;kip movies that already have subtitles</source>
        <translation>&amp;Pomijaj filmy, które mają już napisy</translation>
    </message>
    <message>
        <source>Wait before asking a&amp;gain about movies that found nothing</source>
        <translation>&amp;Czekaj przed ponownym odpytaniem o filmy, dla których nic nie znaleziono</translation>
    </message>
    <message>
        <source>A service that found nothing for a movie is asked about it again 1 day later, then after 2, 4, 8, 16 and 32 days, and every 32 days after that, which spares its daily limits.</source>
        <translation>Serwis, który nic nie znalazł dla danego filmu, jest o niego odpytywany ponownie po 1 dniu, następnie po 2, 4, 8, 16 i 32 dniach, a potem co 32 dni, co oszczędza jego dzienne limity.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>No keyring is available: the password is kept only until Lorvent ends.</source>
        <translation>Baza kluczy jest niedostępna: hasło będzie przechowywane tylko do zamknięcia programu Lorvent.</translation>
    </message>
    <message>
        <source>The service settings could not be saved.
%1</source>
        <translation>Nie można zapisać ustawień serwisów.
%1</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineOptions</name>
    <message>
        <source>unknown language &apos;%1&apos;</source>
        <translation>nieznany język &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown source &apos;%1&apos;</source>
        <translation>nieznany serwis &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--hearing-impaired takes either, prefer or avoid, not &apos;%1&apos;</source>
        <translation>--hearing-impaired przyjmuje wartość either, prefer lub avoid, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--age takes a duration such as 36h, 2w or 1w2d, not &apos;%1&apos;</source>
        <translation>--age przyjmuje czas trwania, np. 36h, 2w lub 1w2d, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcja &apos;%1&apos; wymaga wartości</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--quiet and --verbose cannot go together</source>
        <translation>nie można użyć jednocześnie --quiet i --verbose</translation>
    </message>
    <message>
        <source>Usage: lorvent-cli [OPTION]... PATH...
  or:  lorvent-cli [OPTION]...   (paths from a media manager&apos;s environment)
Fetch subtitles for movie files, and for the movies in folders and below them.

  -l, --language CODE         a wanted language; repeat it in order of preference
                                (ENG, hr, deu, pt-BR, ...; default: languages.ini)
  -s, --source NAME           ask only this source; repeatable
                                (%1)
  -a, --all                   install every subtitle found for a language
      --language-in-names     name files Movie.en.srt and fetch every language
      --no-language-in-names  name files Movie.srt
      --utf8, --no-utf8       save subtitles as UTF-8, or as they came
      --hearing-impaired either|prefer|avoid
                              how subtitles for the hearing impaired are chosen
      --allow-machine-translated  allow subtitles made by a machine or an AI
      --no-by-name            never search by the movie&apos;s name
      --fit, --no-fit         pass over subtitles found by name that end well
                                after the movie or before most of it, or do not
      --convert-frame-rate, --no-convert-frame-rate
                              convert subtitles found by name to the movie&apos;s
                                frame rate where the source can, else pass them
                                over; or take them as they come
      --force                 ask also for movies that have subtitles already
                                beside them or inside them
      --age DURATION          only movies changed within DURATION (36h, 2w, 1w2d)
      --dry-run               search only: download and write nothing
      --json                  write the results as JSON Lines
  -q, --quiet                 print nothing but errors
  -v, --verbose               print what each source said, on standard error
      --config DIR            read services.ini and languages.ini from DIR
      --ignore-history        ask again now about movies that found nothing lately
      --forget PATH...        remove what the history holds about these movies
      --help                  show this help and exit
      --version               show the version and exit

Options not given take their values from the settings the window saves.
Exit status: 0 every movie has a subtitle, 1 some movie has none, 2 usage error,
3 a source refused the run, 4 the configuration cannot be read or the HTTP
module cannot be loaded, 128+N stopped by signal N.

Without PATH, the paths come from radarr_moviefile_path, sonarr_episodefile_paths
or sonarr_episodefile_path; radarr_eventtype=Test or sonarr_eventtype=Test checks
the settings of the enabled sources.
See lorvent-cli(1) for more.
</source>
        <extracomment>The options&apos; names, the values they take (either, prefer, avoid), the file names and the media manager&apos;s variables stay as they are. %1 is the list of the sources&apos; names.</extracomment>
        <translation>Składnia: lorvent-cli [OPCJA]... ŚCIEŻKA...
   lub:   lorvent-cli [OPCJA]...   (ścieżki ze środowiska menedżera multimediów)
Pobiera napisy dla plików filmów oraz filmów w katalogach i ich podkatalogach.

  -l, --language KOD          żądany język; można powtórzyć w kolejności
                                preferencji (ENG, hr, deu, pt-BR, ...; domyślnie:
                                languages.ini)
  -s, --source NAZWA          odpytuje tylko ten serwis; można powtórzyć
                                (%1)
  -a, --all                   zapisuje wszystkie napisy znalezione dla języka
      --language-in-names     nazywa pliki Movie.en.srt i pobiera każdy język
      --no-language-in-names  nazywa pliki Movie.srt
      --utf8, --no-utf8       zapisuje napisy w UTF-8 lub bez zmian
      --hearing-impaired either|prefer|avoid
                              sposób wyboru napisów dla niesłyszących
      --allow-machine-translated  zezwala na napisy tworzone maszynowo lub
                                przez AI
      --no-by-name            nigdy nie szuka po nazwie filmu
      --fit, --no-fit         pomija (lub nie) napisy znalezione po nazwie,
                                które kończą się długo po końcu filmu albo zanim
                                minie większa jego część
      --convert-frame-rate, --no-convert-frame-rate
                              konwertuje napisy znalezione po nazwie do liczby
                                klatek na sekundę filmu, jeśli serwis to
                                umożliwia, a w przeciwnym razie je pomija; lub
                                przyjmuje je bez zmian
      --force                 odpytuje także o filmy, które mają już napisy
                                obok siebie lub w sobie
      --age CZAS              tylko filmy zmienione w ciągu CZASU
                                (36h, 2w, 1w2d)
      --dry-run               tylko wyszukuje: nic nie pobiera ani nie zapisuje
      --json                  wypisuje wyniki w formacie JSON Lines
  -q, --quiet                 wypisuje tylko błędy
  -v, --verbose               wypisuje odpowiedzi każdego serwisu na standardowe
                                wyjście błędów
      --config KATALOG        czyta services.ini i languages.ini z KATALOGU
      --ignore-history        od razu ponownie odpytuje o filmy, dla których
                                ostatnio nic nie znaleziono
      --forget ŚCIEŻKA...     usuwa z historii informacje o tych filmach
      --help                  wyświetla tę pomoc i kończy działanie
      --version               wyświetla informacje o wersji i kończy działanie

Niepodane opcje przyjmują wartości z ustawień zapisanych w oknie programu.
Kod wyjścia: 0 każdy film ma napisy, 1 któryś film nie ma napisów, 2 błąd
użycia, 3 serwis odmówił pobierania, 4 nie można odczytać konfiguracji lub
załadować modułu HTTP, 128+N zatrzymano sygnałem N.

Bez ŚCIEŻKI ścieżki są pobierane z radarr_moviefile_path,
sonarr_episodefile_paths lub sonarr_episodefile_path; radarr_eventtype=Test
lub sonarr_eventtype=Test sprawdza ustawienia włączonych serwisów.
Więcej informacji w lorvent-cli(1).
</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineProgram</name>
    <message>
        <source>Try &apos;lorvent-cli --help&apos; for more information.</source>
        <translation>Polecenie &apos;lorvent-cli --help&apos; wyświetli więcej informacji.</translation>
    </message>
    <message>
        <source>%1 needs the password of the account %2, and none was given: keep it in the keyring (the Services dialog), or set the environment variable %3, or run on a terminal to be asked for it</source>
        <extracomment>%1 is the name of the service, %2 the account, %3 the environment variable.</extracomment>
        <translation>%1 wymaga hasła do konta %2, a nie zostało ono podane: należy zapisać je w bazie kluczy (okno Serwisy), ustawić zmienną środowiskową %3 lub uruchomić program w terminalu, który o nie zapyta</translation>
    </message>
    <message>
        <source>cannot access &apos;%1&apos;: %2</source>
        <extracomment>%1 is the path, %2 why it cannot be reached.</extracomment>
        <translation>brak dostępu do &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>--forget needs the PATH of a movie or a folder</source>
        <translation>--forget wymaga ŚCIEŻKI do filmu lub katalogu</translation>
    </message>
    <message>
        <source>there is no place for the history (no HOME)</source>
        <translation>nie ma gdzie zapisać historii (brak HOME)</translation>
    </message>
    <message>
        <source>no PATH given, and no media manager&apos;s path in the environment</source>
        <translation>nie podano ŚCIEŻKI, a w środowisku nie ma ścieżki z menedżera multimediów</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineRun</name>
    <message>
        <source>Language codes must be 3 characters long!</source>
        <translation>Kody języków muszą mieć 3 znaki!</translation>
    </message>
    <message>
        <source>%1 is not asked again in this run: %2</source>
        <extracomment>%1 is the name of the service, %2 why it stopped.</extracomment>
        <translation>%1 nie będzie już odpytywany podczas tego pobierania: %2</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::CommandLineSettings</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: it is no ini file</source>
        <translation>nie można odczytać %1: to nie jest plik ini</translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: %2</source>
        <translation>nie można odczytać katalogu konfiguracji %1: %2</translation>
    </message>
    <message>
        <source>cannot read the configuration folder %1: it is no folder</source>
        <translation>nie można odczytać katalogu konfiguracji %1: to nie jest katalog</translation>
    </message>
</context>
<context>
    <name>lorvent::cli::ResultOutput</name>
    <message numerus="yes">
        <source>%n movie: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <extracomment>%n movies in all, then how many of them had each outcome.</extracomment>
        <translation>
            <numerusform>%n film: znaleziono: %1, bez napisów: %2, pominięto: %3, błędy: %4, nie odpytano: %5</numerusform>
            <numerusform>%n filmy: znaleziono: %1, bez napisów: %2, pominięto: %3, błędy: %4, nie odpytano: %5</numerusform>
            <numerusform>%n filmów: znaleziono: %1, bez napisów: %2, pominięto: %3, błędy: %4, nie odpytano: %5</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n movies: %1 found, %2 none, %3 skipped, %4 failed, %5 not asked</source>
        <translation>
            <numerusform>%n film: znaleziono: %1, bez napisów: %2, pominięto: %3, błędy: %4, nie odpytano: %5</numerusform>
            <numerusform>%n filmy: znaleziono: %1, bez napisów: %2, pominięto: %3, błędy: %4, nie odpytano: %5</numerusform>
            <numerusform>%n filmów: znaleziono: %1, bez napisów: %2, pominięto: %3, błędy: %4, nie odpytano: %5</numerusform>
        </translation>
    </message>
</context>
</TS>
