import { Search } from 'lucide-react';
import { useEffect, useRef, type FormEvent } from 'react';

interface SearchFormProps {
  query: string;
  onSearch: (text: string) => void;
  label: string;
  placeholder: string;
}

export function SearchForm({ query, onSearch, label, placeholder }: SearchFormProps) {
  const field = useRef<HTMLInputElement>(null);
  // The field follows the address: going back to an earlier search shows its text again.
  useEffect(() => {
    if (field.current) field.current.value = query;
  }, [query]);

  const submit = (event: FormEvent<HTMLFormElement>) => {
    event.preventDefault();
    onSearch((field.current?.value ?? '').trim());
  };

  return (
    <form role="search" className="search-form" onSubmit={submit}>
      <label htmlFor="search-input" className="visually-hidden">
        {label}
      </label>
      <div className="search-form__field">
        <Search size={18} className="search-form__icon" aria-hidden="true" />
        <input ref={field} id="search-input" name="q" type="search" defaultValue={query} placeholder={placeholder} />
      </div>
      <button type="submit" className="btn btn-primary">
        Cari
      </button>
    </form>
  );
}
