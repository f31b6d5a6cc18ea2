import { Link } from 'react-router-dom';
import { genrePath } from '../adapters/common';

interface GenreChipsProps {
  genres: readonly { id: string; title: string }[];
  label?: string;
  className?: string;
}

export function GenreChips({ genres, label = 'Genre', className = 'genre-chips' }: GenreChipsProps) {
  return (
    <ul aria-label={label} className={className}>
      {genres.map((genre) => (
        <li key={genre.id}>
          <Link className="genre-chip" to={genrePath(genre.id)}>
            {genre.title}
          </Link>
        </li>
      ))}
    </ul>
  );
}
