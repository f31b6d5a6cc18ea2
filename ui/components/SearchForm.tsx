import { Search } from 'lucide-react';
import { useState, type FormEvent } from 'react';

interface SearchFormProps {
  query: string;
  onSearch: (text: string) => void;
  label: string;
  placeholder: string;
}

export function SearchForm({ query, onSearch, label, placeholder }: SearchFormProps) {
  const [text, setText] = useState(query);
  const [shownQuery, setShownQuery] = useState(query);
  // The field follows the address: going back to an earlier search shows its text again.
  if (shownQuery !== query) {
    setShownQuery(query);
    setText(query);
  }

  const submit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    onSearch(text.trim());
  };

  return (
    <form role="search" className="search-form" onSubmit={submit}>
      <label htmlFor="search-input" className="visually-hidden">
        {label}
      </label>
      <div className="search-form__field">
        <Search size={18} className="search-form__icon" aria-hidden="true" />
        <input
          id="search-input"
          name="q"
          type="search"
          value={text}
          onChange={(event) => setText(event.target.value)}
          placeholder={placeholder}
        />
      </div>
      <button type="submit" className="btn btn-primary">
        Cari
      </button>
    </form>
  );
}
