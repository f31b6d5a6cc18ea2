import { BookOpen, ChevronRight, X } from 'lucide-react';
import { Link } from 'react-router-dom';
import { removeReadingEntry, useLibrary, type ReadingEntry } from '../../library';
import { PosterImage } from '../../components/PosterImage';
import { TitledSection } from '../../components/TitledSection';
import { relativeTime, rowItemVisibility } from '../../components/display';
import { historyPath, mangaPath, readPath } from '../../adapters/common';

const SHOWN = 3;

/** "Lanjut baca": the manga opened most recently, each with the way back into its chapter. */
export function ReadingList() {
  const { reading } = useLibrary();
  if (reading.length === 0) return null;
  const history = (
    <Link to={historyPath('komik')} className="link-quiet">
      Riwayat <ChevronRight size={16} aria-hidden="true" />
    </Link>
  );
  return (
    <TitledSection title="Lanjut baca" action={history}>
      <ul className="reading-list">
        {reading.slice(0, SHOWN).map((entry, index) => (
          <ReadingRow key={entry.mangaId} entry={entry} visibility={rowItemVisibility(index)} />
        ))}
      </ul>
    </TitledSection>
  );
}

function ReadingRow({ entry, visibility }: { entry: ReadingEntry; visibility: string }) {
  return (
    <li className={`panel reading-row row-item--${visibility}`}>
      <Link to={mangaPath(entry.mangaId)} tabIndex={-1} aria-hidden="true" className="reading-row__cover">
        <PosterImage src={entry.posterUrl} title={entry.title} decorative />
      </Link>
      <div className="reading-row__body">
        <Link to={mangaPath(entry.mangaId)} className="reading-row__title">
          {entry.title}
        </Link>
        <p className="reading-row__line">
          {entry.chapterTitle} · {relativeTime(entry.readAt)}
        </p>
        <Link to={readPath(entry.chapterId)} className="btn btn-primary btn-sm reading-row__go">
          <BookOpen size={14} aria-hidden="true" /> Lanjut
        </Link>
      </div>
      <button
        type="button"
        className="reading-row__remove"
        aria-label={`Hapus ${entry.title} dari daftar baca`}
        title="Hapus dari daftar baca"
        onClick={() => removeReadingEntry(entry.mangaId)}
      >
        <X size={16} aria-hidden="true" />
      </button>
    </li>
  );
}
